/*
 * Decodes PNG pictures into pieces of rows on worker threads that share one queue, one mutex and
 * one condition variable. A job is queued by `decode` or `decodeEarly`, taken out under the lock,
 * decoded without it and marked done under it again. Whoever takes a job out of the queue runs it,
 * be it a worker or a caller in `runHere`, so two threads never decode the same one. Idle workers
 * and waiting callers sleep on the same condition variable, each with a condition of its own.
 */
#include "platform/Decoder.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/Png.h"

namespace platform {

using namespace engine;

// Threads enter `work` at once, so `_workers` must stay the last member declared: the mutex, the
// queue and the flags have to exist by then.
Decoder::Decoder(int workers) {
    for (int worker = 0; worker < workers; ++worker) {
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

Decoder::~Decoder() {
    // All are asked to stop before the first is joined, so they wind down side by side. A decode
    // under way is finished, while jobs still queued are left undone.
    for (auto& worker : _workers) worker.request_stop();
    _changed.notify_all();
    _workers.clear();
}

// Eight cores give 4 workers and two give 1; an unknown count reads 0, and the resulting -1 is
// raised to 1.
int Decoder::defaultWorkers() {
    // The frame thread keeps a core of its own, and a few workers already decode a screenful in a frame or two.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

Ref<Decoder::Job> Decoder::decode(Renderer::Reread read, bool soon, bool keepWhole) {
    auto job = make<Job>();
    job->read = std::move(read);
    job->keepWhole = keepWhole;
    {
        const std::scoped_lock lock(_mutex);
        if (soon) {
            _queue.push_front(job);
        } else {
            _queue.push_back(job);
        }
    }
    _changed.notify_one();
    return job;
}

void Decoder::wait(const Ref<Job>& job) {
    if (!runHere(job, [&](Image&& piece) { job->strips.push_back(std::move(piece)); })) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return job->done; });
    }
    rethrow(*job);
}

bool Decoder::runHere(const Ref<Job>& job, const std::function<void(Image&&)>& keep) {
    std::unique_lock lock(_mutex);
    const auto queued = std::ranges::find(_queue, job);
    if (queued == _queue.end()) return false;
    _queue.erase(queued);
    lock.unlock();
    runCatching(*job, keep);
    lock.lock();
    finish(*job);
    return true;
}

bool Decoder::takeStrip(const Ref<Job>& job, std::size_t index, Image& strip) {
    // The worker appends strips under this lock and, for a job that keeps them whole, touches none of them again.
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return job->strips.size() > index || job->done; });
    // `finish` clears the strips of a failed job, so even an index that was there before gives
    // false then.
    if (job->strips.size() <= index) return false;
    strip = std::move(job->strips[index]);
    return true;
}

void Decoder::rethrow(Job& job) {
    if (job.error) std::rethrow_exception(std::exchange(job.error, nullptr));
}

void Decoder::finish(Job& job) {
    if (!job.decoded) job.strips = {};
    job.done = true;
}

bool Decoder::isDone(const Job& job) {
    const std::scoped_lock lock(_mutex);
    return job.done;
}

void Decoder::hurry(const Ref<Job>& job) {
    const std::scoped_lock lock(_mutex);
    if (const auto queued = std::ranges::find(_queue, job); queued != _queue.end()) {
        std::rotate(_queue.begin(), queued, queued + 1);
    }
}

void Decoder::forget(const Ref<Job>& job) {
    std::unique_lock lock(_mutex);
    // A job erased here never becomes done, so nobody may `wait` for it afterwards.
    if (std::erase(_queue, job) == 0) _changed.wait(lock, [&] { return job->done; });
}

void Decoder::decodeEarly(const std::string& path, std::string png) {
    // Read once, by the start. The texture that is opened from the same bytes checks them, and forgets this job if
    // they fail.
    auto job = make<Job>();
    job->read = readOnce(std::move(png));
    {
        const std::scoped_lock lock(_mutex);
        // Once the start is over, nothing is early.
        if (_earlyDropped) return;
        _queue.push_back(job);
        _early[path] = std::move(job);
    }
    _changed.notify_one();
}

Ref<Decoder::Job> Decoder::takeEarly(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto found = _early.find(path);
    if (found == _early.end()) return nullptr;
    auto job = std::move(found->second);
    _early.erase(found);
    return job;
}

void Decoder::dropEarly() {
    std::map<std::string, Ref<Job>> unwanted;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out first, because `forget` takes the same mutex and so must be called without
        // it. The flag changes under the same lock, so no early job slips in afterwards.
        unwanted.swap(_early);
        _earlyDropped = true;
    }
    for (const auto& [path, job] : unwanted) forget(job);
}

void Decoder::trimSoon() {
    {
        const std::scoped_lock lock(_mutex);
        _trimWanted = true;
    }
    _changed.notify_one();
}

bool Decoder::isIdle() {
    const std::scoped_lock lock(_mutex);
    // A worker raises `_busyWorkers` in the same locked stretch in which it takes a job or clears
    // the flag, so work just begun never looks idle. Decoding in `runHere` is not counted.
    return _queue.empty() && !_trimWanted && _busyWorkers == 0;
}

void Decoder::giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [&] { return !_queue.empty() || _trimWanted; });
        if (stop.stop_requested()) return;
        ++_busyWorkers;
        // Pictures go before a trim. The flag is cleared before the lock is released, so a request
        // made during the trim leads to another one.
        if (_queue.empty()) {
            _trimWanted = false;
            lock.unlock();
            giveBackFreedMemory();
            lock.lock();
            --_busyWorkers;
            continue;
        }
        const Ref<Job> job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        runCatching(*job, [&](Image&& piece) {
            const std::scoped_lock handing(_mutex);
            job->strips.push_back(std::move(piece));
            // A single wake-up could go to an idle worker and miss the thread that waits in
            // `takeStrip`.
            _changed.notify_all();
        });
        lock.lock();
        finish(*job);
        --_busyWorkers;
        _changed.notify_all();
    }
}

void Decoder::runCatching(Job& job, const std::function<void(Image&&)>& keep) {
    // Left unfinished, a job would be waited for forever; thrown on a worker, it would end the game unasked.
    try {
        run(job, keep);
    } catch (...) {
        // `run` may have set this to true before cutting the strips threw; false makes `finish`
        // drop them.
        job.decoded = false;
        job.error = std::current_exception();
    }
}

void Decoder::run(Job& job, const std::function<void(Image&&)>& keep) {
    const std::string png = job.read();
    const auto size = pngSize(png);
    if (!size) return;
    const auto width = static_cast<int>(size->width), height = static_cast<int>(size->height);
    const std::size_t rowBytes = std::size_t{4} * width;
    // Pieces this large come straight from the system and go back to it, so that no worker's heap keeps them.
    constexpr std::size_t kPieceBytes = 1 << 20;
    // A width of 1000 gives rows of 4000 bytes and pieces of 262 rows, so a height of 600 comes as
    // 262, 262 and 76.
    const int pieceRows = std::max(1, static_cast<int>(kPieceBytes / rowBytes));
    int rows = 0;
    CoverageScan scan(width, height);
    Image piece;
    const auto add = [&](int top, const Image& strip) {
        // Strips must follow on from one another. One that does not is ignored, and a picture
        // whose rows never reach the height counts as not decoded.
        if (top != rows || strip.width != width || rows + strip.height > height) return;
        scan.add(strip);
        for (int row = 0; row < strip.height;) {
            if (piece.pixels.empty()) {
                piece = Image{.width = width, .height = 0, .pixels = {}};
                piece.pixels.reserve(rowBytes * std::min(pieceRows, height - rows));
            }
            // With pieces of 262 rows and strips of 100, the third strip gives 62 rows to the
            // first piece and 38 to the next.
            const int taken = std::min(pieceRows - piece.height, strip.height - row);
            const auto from = strip.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * row);
            piece.pixels.insert(piece.pixels.end(), from, from + static_cast<std::ptrdiff_t>(rowBytes * taken));
            piece.height += taken;
            row += taken;
            rows += taken;
            if (piece.height == pieceRows || rows == height) keep(std::exchange(piece, {}));
        }
    };
    job.decoded = decodePng(png, add) && rows == height;
    job.width = width;
    job.height = height;
    job.coverage = scan.result();
    job.stripsHold = {0, 0, width, height};
    if (job.decoded && !job.keepWhole && job.coverage.held != job.stripsHold) keepOnlyWhatShows(job);
}

void Decoder::keepOnlyWhatShows(Job& job) {
    // A picture decoded ahead may wait a while to be handed over, and most of a sparse one is margin.
    const PixelBox& held = job.coverage.held;
    const std::size_t fromRowBytes = std::size_t{4} * job.stripsHold.width();
    const std::size_t rowBytes = std::size_t{4} * held.width();
    std::vector<Image> kept;
    int top = 0;
    for (Image& strip : job.strips) {
        // With strips of 262 rows and rows 200 to 300 held, the first strip gives 62 rows, the
        // second 38 and a third none.
        const int first = std::max(top, held.top), last = std::min(top + strip.height, held.bottom);
        if (first < last) {
            Image& piece = kept.emplace_back(Image{.width = held.width(), .height = last - first, .pixels = {}});
            piece.pixels.reserve(rowBytes * piece.height);
            for (int row = first; row < last; ++row) {
                const auto from = strip.pixels.begin() +
                                  static_cast<std::ptrdiff_t>(fromRowBytes * (row - top) + std::size_t{4} * held.left);
                piece.pixels.insert(piece.pixels.end(), from, from + static_cast<std::ptrdiff_t>(rowBytes));
            }
        }
        top += strip.height;
        strip = {};
    }
    job.strips = std::move(kept);
    job.stripsHold = held;
}

Renderer::Reread readOnce(std::string bytes) {
    // Copies of the closure share one string, so the first call through any of them takes the
    // bytes and later calls get an empty string.
    return [bytes = std::make_shared<std::string>(std::move(bytes))] { return std::exchange(*bytes, {}); };
}

}  // namespace platform
