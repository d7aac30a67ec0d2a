#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "engine/Files.h"
#include "engine/Renderer.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top-left corner. One without a texture shows nothing.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect rect;
};

/// Loads files on first use and keeps what was made of them. Whatever cannot be loaded is logged once.
class Assets {
public:
    Assets(const Files& files, Renderer& renderer) : _files(files), _renderer(renderer) {}

    std::optional<std::string> read(const std::string& path);
    /// Where the file lies on disk; empty when there is none.
    std::string fullPath(const std::string& path);

    /// A picture marked as 144 dpi counts as half its size in pixels, and so stays sharp when drawn enlarged; one of
    /// 360 dpi as a fifth.
    Ref<Texture> texture(const std::string& path);
    /// The whole picture, or as much of it as lies within `limit` from its top-left corner.
    SpriteFrame imageFrame(const std::string& path, std::optional<Size> limit = {});

    /// Makes the frames of a sprite sheet's property list known by their names.
    bool loadSheet(const std::string& path);
    SpriteFrame sheetFrame(const std::string& name);

    /// What `parse` makes of the file's bytes, worked out once. It returns null for a damaged file.
    template <class T>
    Ref<T> cached(const std::string& path, const std::function<Ref<T>(const std::string& bytes)>& parse) {
        auto [entry, isNew] = _cache.try_emplace({typeid(T), path});
        if (isNew) {
            if (const auto bytes = read(path)) entry->second = parse(*bytes);
            if (!entry->second) reportMissing(path);
        }
        return std::static_pointer_cast<T>(entry->second);
    }

    void reportMissing(const std::string& what);
    /// Everything that was asked for and not delivered.
    const std::set<std::string>& missing() const { return _missing; }

private:
    const Files& _files;
    Renderer& _renderer;
    std::map<std::pair<std::type_index, std::string>, Ref<void>> _cache;
    std::map<std::string, SpriteFrame> _sheetFrames;
    /// Some sheet could not be loaded, which explains any frame that is not found.
    bool _sheetFailed = false;
    std::set<std::string> _missing;
};

/// The path of a file that the asset at `path` names relative to its own folder.
std::string pathBeside(const std::string& path, const std::string& name);

}  // namespace engine
