#include "host/desktop/Journal.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Log.h"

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

    std::error_code error;
    if (!_file.is_open()) {
        const auto size = fs::file_size(_path, error);
        _size = error ? 0 : size;
    }
    if (_size + line.view().size() > kMaxBytes) {
        _file.close();
        fs::rename(_path, _path.string() + ".old", error);
        if (error) return engine::logLine("Cannot move the full %s aside", _path.c_str());
        _size = 0;
    }
    if (!_file.is_open()) _file.open(_path, std::ios::app);
    if (!(_file << line.view() << std::flush)) {
        _file.close();
        return engine::logLine("Cannot write %s", _path.c_str());
    }
    _size += line.view().size();
}

}  // namespace petaloom::desktop
