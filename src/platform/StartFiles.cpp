#include "platform/StartFiles.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/Log.h"
#include "platform/DataFiles.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A path inside the assets: relative, and without a way up.
bool isAssetPath(const std::string& path) {
    const fs::path asset(path);
    return !path.empty() && asset.is_relative() &&
           std::ranges::none_of(asset, [](const fs::path& part) { return part == ".."; });
}

constexpr std::string_view kRead = "read\t";
constexpr std::string_view kOpened = "open\t";

}  // namespace

void StartFiles::readList() {
    // A list is a few kilobytes; anything much larger is none of ours. Whatever stands in its place, a link, a FIFO
    // or a directory, is taken for no list: the list written at the end of this start replaces it, or says why not.
    constexpr std::size_t kLargestList = 1 << 20;
    std::string trouble;
    const auto list = readDataFile(_list, kLargestList, trouble);
    if (!list) return;
    std::istringstream lines(*list);
    for (std::string line; _lastTime.size() + _openedLastTime.size() < kMostFiles && std::getline(lines, line);) {
        for (const auto& [kind, paths] : {std::pair{kRead, &_lastTime}, {kOpened, &_openedLastTime}}) {
            if (line.starts_with(kind) && isAssetPath(line.substr(kind.size()))) {
                paths->push_back(line.substr(kind.size()));
                _listed.push_back(line);
            }
        }
    }
}

StartFiles::StartFiles(std::string root, fs::path list, LookAt lookAt)
    : FolderFiles(std::move(root)), _list(std::move(list)), _lookAt(std::move(lookAt)) {
    readList();
    for (const std::string& path : _lastTime) _ahead.try_emplace(path);
    if (!_ahead.empty()) {
        _worker = std::jthread([this](const std::stop_token& stop) { readAhead(stop, _lastTime); });
    }
}

StartFiles::~StartFiles() {
    _worker.request_stop();
}

void StartFiles::readAhead(const std::stop_token& stop, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::unique_lock lock(_mutex);
        if (stop.stop_requested()) return;
        const auto found = _ahead.find(path);
        if (found == _ahead.end() || found->second.state != State::Waiting) continue;
        found->second.state = State::Reading;
        const std::size_t room = kMostBytes - _bytesReadAhead;
        lock.unlock();

        std::error_code error;
        const auto size = fs::file_size(FolderFiles::fullPath(path), error);
        auto bytes = !error && size <= std::min(kLargestFile, room) ? FolderFiles::read(path) : std::nullopt;
        // A file that grew while it was read is left to the frame thread, which reads it again: what is looked at
        // must be what is handed over. Only this worker takes from the room, so it is still what it was.
        if (bytes && bytes->size() > room) bytes.reset();
        if (bytes && _lookAt) _lookAt(path, *bytes);

        lock.lock();
        // The frame thread may have started without it, or read it itself.
        if (const auto still = _ahead.find(path); still != _ahead.end()) {
            // A file that is missing or too large is left to the frame thread, and so is one read too late.
            if (bytes && !_started) {
                _bytesReadAhead += bytes->size();
                still->second = {.state = State::Done, .bytes = std::move(bytes)};
            } else {
                _ahead.erase(still);
            }
        }
        _changed.notify_all();
    }
}

std::optional<std::string> StartFiles::read(const std::string& path) const {
    if (std::this_thread::get_id() != _frameThread) return FolderFiles::read(path);
    std::unique_lock lock(_mutex);
    if (std::string line = std::string(kRead) + path; !_started && _seen.insert(line).second) {
        _read.push_back(std::move(line));
    }
    _changed.wait(lock, [&] {
        const auto found = _ahead.find(path);
        return found == _ahead.end() || found->second.state != State::Reading;
    });
    std::optional<Ahead> ahead;
    if (const auto found = _ahead.find(path); found != _ahead.end()) {
        ahead = std::move(found->second);
        _ahead.erase(found);
    }
    lock.unlock();
    return ahead && ahead->state == State::Done ? std::move(ahead->bytes) : FolderFiles::read(path);
}

std::string StartFiles::fullPath(const std::string& path) const {
    if (std::this_thread::get_id() == _frameThread) {
        const std::scoped_lock lock(_mutex);
        if (std::string line = std::string(kOpened) + path; !_started && _seen.insert(line).second) {
            _read.push_back(std::move(line));
        }
    }
    return FolderFiles::fullPath(path);
}

void StartFiles::started() {
    _worker.request_stop();
    {
        const std::scoped_lock lock(_mutex);
        if (std::exchange(_started, true)) return;
        // What is being read finishes on its own and is then dropped; the rest is never read.
        std::erase_if(_ahead, [](const auto& entry) { return entry.second.state != State::Reading; });
    }
    if (_read != _listed) writeList();
}

void StartFiles::waitForReadAhead() {
    if (_worker.joinable()) _worker.join();
}

void StartFiles::writeList() const {
    std::string list;
    for (std::size_t index = 0; index < std::min(_read.size(), kMostFiles); ++index) list += _read[index] + '\n';
    if (std::string trouble; !replaceDataFile(_list, list, trouble)) {
        logLine("Cannot write %s: %s", _list.c_str(), trouble.c_str());
    }
}

}  // namespace platform
