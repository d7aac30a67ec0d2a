#include "host/desktop/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iomanip>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace petaloom::desktop {

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Journal::~Journal() {
    close();
}

void Journal::close() {
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = -1;
}

void Journal::add(std::int64_t epochSeconds, const std::vector<std::string>& fields) {
    const std::tm now = engine::localTime(epochSeconds);
    std::ostringstream line;
    line << std::put_time(&now, "%F %T");
    for (const std::string& field : fields) {
        line << '\t';
        for (const char letter : field) line << (letter == '\t' || letter == '\n' || letter == '\r' ? ' ' : letter);
    }
    line << '\n';

    std::error_code error;
    if (_descriptor < 0) {
        const auto size = fs::file_size(_path, error);
        _size = error ? 0 : size;
    }
    // A line longer than the limit goes into a file of its own, and an empty file is not worth keeping.
    if (_size > 0 && _size + line.view().size() > kMaxBytes) {
        close();
        fs::rename(_path, _path.string() + ".old", error);
        if (error) return engine::logLine("Cannot move the full %s aside", _path.c_str());
        _size = 0;
    }
    if (_descriptor < 0) _descriptor = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0 || !writeAll(_descriptor, line.view())) {
        close();
        return engine::logLine("Cannot write %s", _path.c_str());
    }
    _size += line.view().size();
}

}  // namespace petaloom::desktop
