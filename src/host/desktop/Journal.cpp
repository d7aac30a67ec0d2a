#include "host/desktop/Journal.h"

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/DataFiles.h"

namespace petaloom::desktop {

namespace fs = std::filesystem;

void Journal::add(std::int64_t epochSeconds, const std::vector<std::string>& fields) {
    const std::tm now = engine::localTime(epochSeconds);
    std::ostringstream line;
    line << std::put_time(&now, "%F %T");
    for (const std::string& field : fields) {
        line << '\t';
        for (const char letter : field) line << (letter == '\t' || letter == '\n' || letter == '\r' ? ' ' : letter);
    }
    line << '\n';

    if (!open()) return;
    // A line longer than the limit goes into a file of its own, and an empty file is not worth keeping.
    if (_size > 0 && _size + line.view().size() > kMaxBytes && !turnOver()) return;
    if (!platform::writeAll(_file.get(), line.view())) {
        fail("Cannot write " + _path.string() + ": " + std::strerror(errno));
        _file = {};
        return;
    }
    _size += line.view().size();
    _failing = false;
}

bool Journal::open() {
    if (_file) return true;
    std::string trouble;
    auto [file, size] = platform::openDataFile(_path, platform::DataAccess::Append, trouble);
    if (!file) {
        fail("Cannot write " + _path.string() + ": " + trouble);
        return false;
    }
    _file = std::move(file);
    _size = size;
    return true;
}

bool Journal::turnOver() {
    _file = {};
    // Renaming moves a link, or whatever else has either name, and never what a link points at.
    std::error_code error;
    fs::rename(_path, _path.string() + ".old", error);
    if (error) {
        fail("Cannot move the full " + _path.string() + " aside: " + error.message());
        return false;
    }
    return open();
}

void Journal::fail(const std::string& message) {
    // What stands in the way is likely to stay there, so it is told once until a line gets through again.
    if (!std::exchange(_failing, true)) engine::logLine("%s", message.c_str());
}

}  // namespace petaloom::desktop
