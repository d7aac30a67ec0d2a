/*
 * Serves assets from a folder, reading each file whole and in binary mode.
 */
#include "engine/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> FolderFiles::read(const std::string& path) const {
    std::ifstream file(FolderFiles::fullPath(path), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so this is its size, or -1 when opening failed.
    const std::streamoff size = file.tellg();
    if (size < 0) return {};
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return {};
    return bytes;
}

std::string FolderFiles::fullPath(const std::string& path) const {
    std::string full = _root + "/" + path;
    std::error_code ignored;
    return std::filesystem::is_regular_file(full, ignored) ? full : "";
}

}  // namespace engine
