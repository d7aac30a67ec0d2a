#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The one way into the data folder. Anything may lie there under a name of the game's: a link to a file elsewhere,
// a FIFO or a device whose opening or reading would hold up the frame thread for good, a directory, a file of many
// gigabytes. So no link under such a name is followed, no open waits, only a regular file is used, what is read is
// read from the very descriptor that was checked, and a file is replaced by a new one that is renamed over it.
// The folder that holds these names is the player's choice and may itself be reached through a link.

/// An open file that closes itself.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

/// A regular file of the data folder, opened, with its size at that moment; or no descriptor.
struct DataFile {
    FileDescriptor descriptor;
    std::uintmax_t size = 0;
};

enum class DataAccess {
    Read,
    Append,  ///< Writes go to the end; the file is made, readable by all, when there is none.
};

/// Opens `path` only when it is a regular file. Otherwise `trouble` says why, for one line of a log, and is left
/// empty when there is simply no file to read.
DataFile openDataFile(const std::filesystem::path& path, DataAccess access, std::string& trouble);

/// The whole of a regular file no larger than `most` bytes; otherwise nothing, with `trouble` as above.
std::optional<std::string> readDataFile(const std::filesystem::path& path, std::size_t most, std::string& trouble);

/// Writes `bytes` to a new file `<path>.new`, made for this alone, and renames it over `path`. A `<path>.new` left by
/// an earlier run is removed first, which follows no link. Returns false, with `trouble` saying why, when `path` is
/// left as it was.
bool replaceDataFile(const std::filesystem::path& path, std::string_view bytes, std::string& trouble);

/// Writes all of `bytes`, in as many calls as that takes; false when one fails, with `errno` saying why.
bool writeAll(int descriptor, std::string_view bytes);

/// What lies at `path` in place of a regular file, such as "a link" or "a FIFO"; empty when it is a regular file, or
/// when nothing is there that can be seen. It looks without following a link or opening anything, for a library
/// that opens files by name.
std::string nonFileAt(const std::filesystem::path& path);

}  // namespace platform
