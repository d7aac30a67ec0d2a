/*
 * Serves files, textures and frames by path or name. `loadSheet` parses a property list, gets its
 * picture through `texture` and enters the frames in `_sheetFrames`, where `sheetFrame` finds
 * them, so a sheet has to be loaded before its frames are asked for.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

/// How many pixels make one unit each way, from the resolution in the chunk right after the PNG's header: 72 dpi
/// (2834.6 pixels to the metre) is one, 144 dpi two, and so on. A picture without it has one pixel to the unit.
int pixelsPerUnit(std::string_view png) {
    // The signature takes 8 bytes, the header chunk 25 and the next chunk's length 4, which puts
    // its type at 37.
    constexpr std::size_t kSecondChunkType = 37;
    constexpr int kMostPixelsPerUnit = 8;
    if (png.size() < kSecondChunkType + 8 || png.substr(kSecondChunkType, 4) != "pHYs") return 1;
    std::uint32_t perMetre = 0;
    for (std::size_t at = 4; at < 8; ++at)
        perMetre = perMetre << 8 | static_cast<unsigned char>(png[kSecondChunkType + at]);
    // 5669 pixels to the metre gives 2. A result above the limit counts as 1 and is not cut down
    // to the limit.
    const long perUnit = std::lround(perMetre / 2834.6457);
    return perUnit >= 2 && perUnit <= kMostPixelsPerUnit ? static_cast<int>(perUnit) : 1;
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
        // The lambda reads the file again when called. It copies `path` but refers to `_files`,
        // which must outlive it.
        auto picture =
            _renderer.openTexture(path, png, [&files = _files, path] { return files.read(path).value_or(""); });
        if (picture) picture->countPixelsAsOne(pixelsPerUnit(png));
        return picture;
    });
}

SpriteFrame Assets::imageFrame(const std::string& path, std::optional<Size> limit) {
    auto picture = texture(path);
    if (!picture) return {};
    Size size = picture->size();
    // The limit crops and does not scale: a 200 by 100 picture limited to 150 by 150 gives a frame
    // of 150 by 100.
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
            // `{{2,4},{30,40}}` gives x 2, y 4, width 30 and height 40. One frame without four
            // numbers fails the whole sheet.
            if (std::sscanf(frame.text("frame").c_str(), "{{%6d,%6d},{%6d,%6d}}", &x, &y, &width, &height) != 4) {
                return nullptr;
            }
            found->push_back({frame.key, picture, {{x, y}, {width, height}}});
        }
        return found;
    });
    if (!frames) {
        _sheetFailed = true;
        return false;
    }
    // Names are shared by all sheets, so a frame replaces an earlier one of the same name.
    for (const SpriteFrame& frame : *frames) _sheetFrames[frame.name] = frame;
    return true;
}

SpriteFrame Assets::sheetFrame(const std::string& name) {
    if (const auto found = _sheetFrames.find(name); found != _sheetFrames.end()) return found->second;
    // A sheet that could not be loaded has been named already; its frames are not named again one by one.
    if (!_sheetFailed) reportMissing(name);
    return {};
}

void Assets::reportMissing(const std::string& what) {
    // `insert` reports true only for a new name, so each is logged once.
    if (_missing.insert(what).second) logLine("Missing or damaged asset: %s", what.c_str());
}

std::string pathBeside(const std::string& path, const std::string& name) {
    // `ui/a.plist` with `../b.png` gives `b.png`.
    return (std::filesystem::path(path).parent_path() / name).lexically_normal().generic_string();
}

}  // namespace engine
