#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DataFiles.h"

namespace petaloom::desktop {

/// What a phone would have sent away or scheduled, as lines of tab-separated fields in `journal.log`.
/// A full file replaces `journal.log.old`, so the two never hold more than twice the limit.
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = 128 * 1024;

    explicit Journal(const std::filesystem::path& folder) : _path(folder / "journal.log") {}
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// The game does not depend on its journal, so a line that cannot be written is only logged, once for as long
    /// as the trouble lasts.
    void add(std::int64_t epochSeconds, const std::vector<std::string>& fields);

private:
    bool open();
    /// Moves the full file aside and opens a new one.
    bool turnOver();
    void fail(const std::string& message);

    std::filesystem::path _path;
    /// Kept open from the first line on, with the size it has. Programs that the host starts, such as a browser
    /// for a link, do not inherit it.
    platform::FileDescriptor _file;
    std::uintmax_t _size = 0;
    bool _failing = false;
};

}  // namespace petaloom::desktop
