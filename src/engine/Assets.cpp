#include "engine/Assets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

/// Whether the chunk after the PNG's header gives its resolution as 144 dpi, which is 0x1625 pixels to the metre.
bool isDoubleDensity(std::string_view png) {
    constexpr std::size_t kSecondChunkType = 37;
    constexpr std::string_view kResolution{"pHYs\0\0\x16\x25", 8};
    return png.size() > kSecondChunkType && png.substr(kSecondChunkType).starts_with(kResolution);
}

}  // namespace

std::optional<std::string> Assets::read(const std::string& path) {
    auto bytes = _files.read(path);
    if (!bytes) reportMissing(path);
    return bytes;
}

std::string Assets::fullPath(const std::string& path) {
    std::string full = _files.fullPath(path);
    if (full.empty()) reportMissing(path);
    return full;
}

Ref<Texture> Assets::texture(const std::string& path) {
    return cached<Texture>(path, [&](const std::string& png) {
        auto picture =
            _renderer.openTexture(path, png, [&files = _files, path] { return files.read(path).value_or(""); });
        if (picture && isDoubleDensity(png)) picture->halveSize();
        return picture;
    });
}

SpriteFrame Assets::imageFrame(const std::string& path, std::optional<Size> limit) {
    auto picture = texture(path);
    if (!picture) return {};
    Size size = picture->size();
    if (limit) size = {std::min(size.width, limit->width), std::min(size.height, limit->height)};
    return {path, std::move(picture), {{}, size}};
}

bool Assets::loadSheet(const std::string& path) {
    using Frames = std::vector<SpriteFrame>;
    const auto frames = cached<Frames>(path, [&](const std::string& xml) -> Ref<Frames> {
        const auto list = PropertyList::parse(xml);
        if (!list) return nullptr;
        const auto picture = texture(pathBeside(path, list->dictionary("metadata").text("textureFileName")));
        if (!picture) return nullptr;
        auto found = make<Frames>();
        for (const PropertyList& frame : list->dictionary("frames").dictionaries) {
            int x, y, width, height;
            if (std::sscanf(frame.text("frame").c_str(), "{{%6d,%6d},{%6d,%6d}}", &x, &y, &width, &height) != 4) {
                return nullptr;
            }
            found->push_back({frame.key, picture, {{x, y}, {width, height}}});
        }
        return found;
    });
    if (!frames) return false;
    for (const SpriteFrame& frame : *frames) _sheetFrames[frame.name] = frame;
    return true;
}

SpriteFrame Assets::sheetFrame(const std::string& name) {
    if (const auto found = _sheetFrames.find(name); found != _sheetFrames.end()) return found->second;
    reportMissing(name);
    return {};
}

void Assets::reportMissing(const std::string& what) {
    if (_missing.insert(what).second) logLine("Missing or damaged asset: %s", what.c_str());
}

std::string pathBeside(const std::string& path, const std::string& name) {
    return (std::filesystem::path(path).parent_path() / name).lexically_normal().generic_string();
}

}  // namespace engine
