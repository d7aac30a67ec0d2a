#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Renderer.h"
#include "platform/Coverage.h"

namespace platform {

/// Reads and decodes PNG files on worker threads. It touches no texture: the frame thread waits for a picture or
/// looks whether it is done, and then takes its pixels.
class Decoder {
public:
    /// One picture to decode. Until it is done it is the worker's, with one exception: the strips of a job that keeps
    /// them whole, which the worker adds under the decoder's lock and never touches again, and which the owner may
    /// move out through `takeStrip` under the same lock while the worker goes on. Once it is done, it is the owner's.
    /// Its bytes are not checked again: a picture's first ones passed `checkPng` as it was opened, and a file read
    /// later that no longer decodes is given up.
    struct Job {
        engine::Renderer::Reread read;
        /// Whether the strips stay whole rows: the frame thread, which knows what shows from an earlier decode, takes
        /// them as they come.
        bool keepWhole = false;

        bool done = false;
        bool decoded = false;
        /// The picture in pieces of rows, from the top, so that it can be handed over and let go of piecemeal.
        std::vector<engine::Image> strips;
        /// The whole picture's, once it is decoded: the file may have changed since it was last.
        int width = 0;
        int height = 0;
        /// Found from the rows as they are decoded, so that the frame thread need not look at them again.
        Coverage coverage;
        /// The part of the picture that the strips hold once it is done: only what shows, as `coverage.held`.
        PixelBox stripsHold;
        /// What a worker threw while it decoded, for the frame thread to throw in its turn. The job is done all the
        /// same, without pixels.
        std::exception_ptr error;
    };

    explicit Decoder(int workers = defaultWorkers());
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Soon, or after everything else that waits.
    engine::Ref<Job> decode(engine::Renderer::Reread read, bool soon, bool keepWhole = false);
    /// Until the job is done. One that no worker has started is run on the calling thread. Throws what decoding
    /// threw, once, wherever that ran.
    void wait(const engine::Ref<Job>& job);
    /// Runs a job that no worker has started on the calling thread, giving each strip to `keep` rather than to the
    /// job; false if a worker has it already.
    bool runHere(const engine::Ref<Job>& job, const std::function<void(engine::Image&&)>& keep);
    /// Moves out the strip at `index` as soon as a worker has decoded it, even while that worker goes on adding
    /// others; false once the job is done without it.
    bool takeStrip(const engine::Ref<Job>& job, std::size_t index, engine::Image& strip);
    /// Throws, once, what decoding a job that is done threw.
    static void rethrow(Job& job);
    bool isDone(const Job& job);
    /// Moves a job that waits to the front.
    void hurry(const engine::Ref<Job>& job);
    /// Drops a job that is no longer wanted. One that a worker has started is finished first.
    void forget(const engine::Ref<Job>& job);

    /// Lets a worker give the pages that freed memory leaves in the heap back to the system, once nothing waits.
    /// Textures that come and go leave holes there that would otherwise stay resident.
    void trimSoon();
    /// Whether no picture waits or is being decoded, and no trim is wanted or under way.
    bool isIdle();

    /// A picture that the first frame will want, decoded from the bytes that the start read for it while the window
    /// is being opened. Once the early pictures have been let go of, it is not decoded.
    void decodeEarly(const std::string& path, std::string png);
    /// The job for a picture asked for by `decodeEarly`, only once; null for any other.
    engine::Ref<Job> takeEarly(const std::string& path);
    /// The start is over: lets go of the early pictures that were not wanted after all.
    void dropEarly();

    static int defaultWorkers();

private:
    void work(const std::stop_token& stop);
    /// Gives each piece to `keep` once its rows are all there.
    static void run(Job& job, const std::function<void(engine::Image&&)>& keep);
    /// As `run`, but a job that throws is failed, with the error kept.
    static void runCatching(Job& job, const std::function<void(engine::Image&&)>& keep);
    void finish(Job& job);
    static void giveBackFreedMemory();
    static void keepOnlyWhatShows(Job& job);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<engine::Ref<Job>> _queue;
    std::map<std::string, engine::Ref<Job>> _early;
    bool _earlyDropped = false;
    bool _trimWanted = false;
    int _busyWorkers = 0;  ///< Decoding or trimming.
    std::vector<std::jthread> _workers;
};

/// A read that gives these bytes the one time that it is called, for a picture decoded from bytes already in hand.
engine::Renderer::Reread readOnce(std::string bytes);

}  // namespace platform
