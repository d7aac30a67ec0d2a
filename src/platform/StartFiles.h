#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/Files.h"

namespace platform {

/// The assets in a folder. Those that the frame thread read while the game started last time are read again on a
/// worker as soon as this is made, so that the start finds them waiting. It keeps the list in a file of its own.
class StartFiles final : public engine::FolderFiles {
public:
    /// Called on the worker for each file that it has read ahead, with the very bytes that the frame thread is then
    /// handed, unless the start is over by the time they are read.
    using LookAt = std::function<void(const std::string& path, std::string_view bytes)>;

    /// Read ahead goes on whatever the frame thread, which makes this, reads first.
    StartFiles(std::string root, std::filesystem::path list, LookAt lookAt = {});
    ~StartFiles() override;
    StartFiles(const StartFiles&) = delete;
    StartFiles& operator=(const StartFiles&) = delete;

    /// Each file read ahead is handed over once; after that, or on any other thread, it is read from disk.
    std::optional<std::string> read(const std::string& path) const override;
    std::string fullPath(const std::string& path) const override;
    /// The files that the last start asked where they lie, such as fonts, which libraries open themselves.
    const std::vector<std::string>& openedLastTime() const { return _openedLastTime; }
    /// The start is over: writes down what the frame thread has read until now, and lets go of the rest.
    void started();
    /// Until the worker has read ahead all that it will, for a test that must know what was.
    void waitForReadAhead();

    /// At most this many files are read ahead, none that is larger, and no more than `kMostBytes` of them in all:
    /// the list lives in the data folder, where it may have been damaged.
    static constexpr std::size_t kMostFiles = 1000;
    static constexpr std::size_t kLargestFile = 16 << 20;
    static constexpr std::size_t kMostBytes = 16 << 20;

private:
    enum class State { Waiting, Reading, Done };
    struct Ahead {
        State state = State::Waiting;
        std::optional<std::string> bytes;
    };

    void readList();
    void readAhead(const std::stop_token& stop, const std::vector<std::string>& paths);
    void writeList() const;

    std::filesystem::path _list;
    LookAt _lookAt;
    std::vector<std::string> _lastTime, _openedLastTime;
    /// The lines of the list, to see whether it has to change.
    std::vector<std::string> _listed;
    std::thread::id _frameThread = std::this_thread::get_id();
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    mutable std::map<std::string, Ahead> _ahead;
    mutable bool _started = false;
    /// The lines for what the frame thread has read or asked for so far, in order.
    mutable std::vector<std::string> _read;
    mutable std::set<std::string> _seen;
    std::size_t _bytesReadAhead = 0;  ///< Only the worker adds to it.
    std::jthread _worker;
};

}  // namespace platform
