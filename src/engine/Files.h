#pragma once

#include <optional>
#include <string>

namespace engine {

/// Read access to the application's assets, by paths relative to their root.
class Files {
public:
    virtual ~Files() = default;

    /// The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// Where the file lies on disk, for libraries that open files themselves; empty when there is none.
    virtual std::string fullPath(const std::string& path) const = 0;
};

/// Assets that lie in a folder.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::string root) : _root(std::move(root)) {}

    std::optional<std::string> read(const std::string& path) const override;
    std::string fullPath(const std::string& path) const override;

private:
    std::string _root;
};

}  // namespace engine
