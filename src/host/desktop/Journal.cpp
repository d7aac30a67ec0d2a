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
    if (const auto size = fs::file_size(_path, error); !error && size + line.view().size() > kMaxBytes) {
        fs::rename(_path, _path.string() + ".old", error);
        if (error) return engine::logLine("Cannot move the full %s aside", _path.c_str());
    }
    if (!(std::ofstream(_path, std::ios::app) << line.view() << std::flush)) {
        engine::logLine("Cannot write %s", _path.c_str());
    }
}

}  // namespace petaloom::desktop
