/*
 * Turns an atlas and a JSON file into skeleton data in which names have become indices and atlas
 * regions are already resolved. The order matters: the atlas comes first, then bones, slots, and
 * last the skins and animations, since each step looks up names that earlier ones stored. Absent
 * optional members take neutral defaults, while an unknown bone, slot or region throws.
 * `loadSkeleton` reports the path of the file that failed.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Director.h"
#include "engine/Skeleton.h"

// Anything wrong with a file throws, and `loadSkeleton` turns that into no data.

namespace engine {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;
using Kind = Data::Timeline::Kind;

struct Atlas {
    Ref<Texture> texture;
    std::map<std::string, Rect> regions;
};

Atlas readAtlas(const std::string& path, const std::string& bytes) {
    Atlas atlas;
    std::string page;
    std::string region;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        int first, second;
        // A line without a colon is a name: the first is the page's picture, later ones each begin
        // a region. Lines with a colon describe the region named last.
        if (line.find(':') == std::string::npos) {
            (page.empty() ? page : region) = line;
        } else if (std::sscanf(line.c_str(), " xy: %6d , %6d", &first, &second) == 2) {
            atlas.regions[region].origin = {first, second};
        } else if (!region.empty() && std::sscanf(line.c_str(), " size: %6d , %6d", &first, &second) == 2) {
            atlas.regions[region].size = {first, second};
        }
    }
    // Without regions the texture stays null, which `loadSkeleton` takes as a failed atlas.
    if (!atlas.regions.empty()) atlas.texture = assets().texture(pathBeside(path, page));
    return atlas;
}

/// A member that may be left out.
const Json& optionalMember(const Json& object, const char* name) {
    // Static, so the returned reference stays valid. An empty object loops zero times and is
    // neither an array nor a string, so callers need no check of their own.
    static const Json kNothing = Json::object();
    return object.contains(name) ? object.at(name) : kNothing;
}

std::string optionalName(const Json& object, const char* name) {
    const Json& value = optionalMember(object, name);
    // Anything but a string, JSON null included, reads as no name; for an attachment key that
    // clears the slot.
    return value.is_string() ? value.get<std::string>() : "";
}

template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::out_of_range(name);
    return static_cast<int>(found - list.begin());
}

Data::Pose readPose(const Json& object) {
    return {{object.value("x", 0.0f), object.value("y", 0.0f)},
            object.value("rotation", 0.0f),
            {object.value("scaleX", 1.0f), object.value("scaleY", 1.0f)}};
}

Data::Values readColor(const Json& object) {
    const unsigned long rgba = std::stoul(object.value("color", "ffffffff"), nullptr, 16);
    // The digits run red, green, blue, alpha: "ff800040" gives 1, about 0.5, 0 and about 0.25.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Data::Skin readSkin(const Json& skin, const Data& data, const Atlas& atlas) {
    // One map per slot, also for slots that this skin leaves alone, because `findRegion` indexes
    // by slot without a range check.
    Data::Skin slots(data.slots.size());
    for (const auto& [slot, attachments] : skin.items()) {
        for (const auto& [name, attachment] : attachments.items()) {
            // The attachment's own name serves as the region's name unless a path is given. The
            // width and height may differ from the region's: 64 pixels with a width of 128 are
            // drawn twice as wide.
            const Rect source = atlas.regions.at(attachment.value("path", name));
            const Size size{attachment.value("width", source.size.width),
                            attachment.value("height", source.size.height)};
            slots[indexOf(data.slots, slot)][name] = {source, size, readPose(attachment).transform()};
        }
    }
    return slots;
}

Data::Key readKey(const Json& object, Kind kind) {
    Data::Key key;
    key.time = object.value("time", 0.0f);
    switch (kind) {
        case Kind::Rotate: key.values = {object.value("angle", 0.0f)}; break;
        case Kind::Translate: key.values = {object.value("x", 0.0f), object.value("y", 0.0f)}; break;
        case Kind::Scale: key.values = {object.value("x", 1.0f), object.value("y", 1.0f)}; break;
        case Kind::Color: key.values = readColor(object); break;
        case Kind::Attachment: key.attachment = optionalName(object, "name"); break;
    }
    // The curve shapes the stretch from this key to the next one. Its numbers are the x and y of
    // the first handle, then of the second, the order that `bezierHeight` expects. Without a curve
    // the key stays at its default.
    if (const Json& curve = optionalMember(object, "curve"); curve.is_array()) {
        key.curve = Data::Key::Curve::Bezier;
        key.handles = curve.get<Data::Values>();
    } else if (curve == "stepped") {
        key.curve = Data::Key::Curve::Stepped;
    }
    return key;
}

Data::Animation readAnimation(const Json& object, const Data& data) {
    Data::Animation animation;
    const auto addTimeline = [&](const Json& timelines, const char* name, Kind kind, int target) {
        Data::Timeline timeline{kind, target, {}};
        for (const Json& key : optionalMember(timelines, name)) timeline.keys.push_back(readKey(key, kind));
        // Dropped before `back` is called below, and so that every stored timeline has at least
        // one key.
        if (timeline.keys.empty()) return;
        // Posing searches the keys by halving and divides by the gap between neighbours, so keys
        // out of order are refused.
        if (!std::ranges::is_sorted(timeline.keys, {}, &Data::Key::time)) throw std::domain_error(name);
        // The longest timeline sets the duration. If two end at 0.8 and 1.2 s, a loop takes 1.2 s
        // and the shorter one holds its last key meanwhile.
        animation.duration = std::max(animation.duration, timeline.keys.back().time);
        animation.timelines.push_back(std::move(timeline));
    };
    for (const auto& [name, timelines] : optionalMember(object, "bones").items()) {
        const int bone = indexOf(data.bones, name);
        addTimeline(timelines, "rotate", Kind::Rotate, bone);
        addTimeline(timelines, "translate", Kind::Translate, bone);
        addTimeline(timelines, "scale", Kind::Scale, bone);
    }
    for (const auto& [name, timelines] : optionalMember(object, "slots").items()) {
        const int slot = indexOf(data.slots, name);
        addTimeline(timelines, "color", Kind::Color, slot);
        addTimeline(timelines, "attachment", Kind::Attachment, slot);
    }
    return animation;
}

Data readSkeleton(const Json& root, const Atlas& atlas) {
    Data data;
    data.texture = atlas.texture;
    for (const Json& bone : root.at("bones")) {
        const std::string parent = optionalName(bone, "parent");
        // Only bones already read can be found, so a child listed before its parent throws. That
        // gives `pose` its parents-first order. -1 marks a bone without a parent.
        const int parentIndex = parent.empty() ? -1 : indexOf(data.bones, parent);
        data.bones.push_back({bone.at("name").get<std::string>(), parentIndex, readPose(bone)});
    }
    for (const Json& slot : root.at("slots")) {
        // Unlike a bone's parent, this name is required: a slot that names no known bone throws.
        const int bone = indexOf(data.bones, optionalName(slot, "bone"));
        const BlendMode blend = optionalName(slot, "blend") == "additive" ? BlendMode::Add : BlendMode::Normal;
        data.slots.push_back(
            {slot.at("name").get<std::string>(), bone, optionalName(slot, "attachment"), readColor(slot), blend});
    }
    // The slots must be complete by now, as each skin is sized by their number.
    for (const auto& [name, skin] : root.at("skins").items()) data.skins[name] = readSkin(skin, data, atlas);
    for (const auto& [name, animation] : optionalMember(root, "animations").items()) {
        data.animations[name] = readAnimation(animation, data);
    }
    return data;
}

}  // namespace

Ref<const SkeletonData> loadSkeleton(const std::string& jsonPath, const std::string& atlasPath) {
    const Atlas atlas = readAtlas(atlasPath, assets().read(atlasPath).value_or(""));
    if (!atlas.texture) {
        assets().reportMissing(atlasPath);
        return nullptr;
    }
    try {
        // An unreadable file becomes an empty text, which the parser rejects by throwing, so it
        // ends in the same handler as damaged JSON.
        return make<Data>(readSkeleton(Json::parse(assets().read(jsonPath).value_or("")), atlas));
    } catch (const std::exception&) {
        assets().reportMissing(jsonPath);
        return nullptr;
    }
}

}  // namespace engine
