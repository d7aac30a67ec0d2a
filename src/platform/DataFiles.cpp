#include "platform/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "no regular file";
}

/// Why `path` could not be opened with `error`: what stands there, if that is what refused, else the system's word.
std::string whyNot(const fs::path& path, int error) {
    if (const std::string kind = nonFileAt(path); !kind.empty()) return "it is " + kind;
    return std::strerror(error);
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // Nothing written, and no error told: say so, rather than leave the trouble to an older errno.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string nonFileAt(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return "";
    return kindOf(status.st_mode);
}

DataFile openDataFile(const fs::path& path, DataAccess access, std::string& trouble) {
    // Without O_NONBLOCK, opening a FIFO waits for its other end, and so may some devices.
    constexpr int kAlways = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int flags = access == DataAccess::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
    FileDescriptor file(::open(path.c_str(), flags | kAlways, 0644));
    if (!file) {
        const int error = errno;
        trouble = access == DataAccess::Read && error == ENOENT ? "" : whyNot(path, error);
        return {};
    }
    // What was opened is what counts, whatever the name may point at by now.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        trouble = std::strerror(errno);
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        trouble = std::string("it is ") + kindOf(status.st_mode);
        return {};
    }
    // A regular file never waits anyway; this keeps the descriptor as any other.
    if (const int now = ::fcntl(file.get(), F_GETFL); now < 0 || ::fcntl(file.get(), F_SETFL, now & ~O_NONBLOCK) < 0) {
        trouble = std::strerror(errno);
        return {};
    }
    return {std::move(file), static_cast<std::uintmax_t>(status.st_size)};
}

std::optional<std::string> readDataFile(const fs::path& path, std::size_t most, std::string& trouble) {
    const DataFile file = openDataFile(path, DataAccess::Read, trouble);
    if (!file.descriptor) return {};
    const std::string tooLarge = "it is larger than " + std::to_string(most) + " bytes";
    if (file.size > most) {
        trouble = tooLarge;
        return {};
    }
    // The file may grow while it is read, so no more than one byte past the most is taken.
    std::string bytes;
    bytes.reserve(file.size);
    char buffer[16 * 1024];
    while (bytes.size() <= most) {
        const ssize_t got = ::read(file.descriptor.get(), buffer, std::min(sizeof buffer, most + 1 - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            trouble = std::strerror(errno);
            return {};
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    trouble = tooLarge;
    return {};
}

bool replaceDataFile(const fs::path& path, std::string_view bytes, std::string& trouble) {
    const fs::path written = path.string() + ".new";
    // Removing a name leaves what a link there points at alone, and a directory is not removed at all.
    if (::unlink(written.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        trouble = "cannot remove " + written.filename().string() + ": " + whyNot(written, error);
        return false;
    }
    {
        // O_EXCL makes the file or fails, whatever already has the name, a link that points nowhere included.
        const FileDescriptor file(::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!file) {
            const int error = errno;
            trouble = "cannot make " + written.filename().string() + ": " + whyNot(written, error);
            return false;
        }
        if (!writeAll(file.get(), bytes)) {
            trouble = std::strerror(errno);
            ::unlink(written.c_str());
            return false;
        }
    }
    // Renaming over a link replaces the link, not what it points at.
    if (::rename(written.c_str(), path.c_str()) != 0) {
        trouble = whyNot(path, errno);
        ::unlink(written.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
