/*
 * Works out the pose afresh for each draw and each bounds query; between frames only the
 * animation's name, its time and the loop flag are kept. `pose` lays the timelines over the set-up
 * pose, chains the bones into transforms and then finds a region for each slot. `draw` and
 * `contentBounds` both use its pieces, so the box matches what is shown. Without data there are no
 * pieces, and neither touches the data.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/SkeletonData.h"

namespace engine {
namespace {

using Data = SkeletonData;

/// The height of an easing curve from (0, 0) to (1, 1) at `x`, found by halving.
float bezierHeight(const Data::Values& handles, float x) {
    // A cubic Bezier whose end points are fixed at 0 and 1, so only the two handles enter.
    const auto cubic = [](float a, float b, float t) { return 3 * (1 - t) * t * mix(a, b, t) + t * t * t; };
    float t = 0.5f;
    // Eleven halvings bring t to within about 0.00025. This relies on x rising steadily with t, as
    // it does while the handles' x values lie between 0 and 1.
    for (float step = 0.25f; step > 0.0002f; step /= 2) t += cubic(handles[0], handles[2], t) < x ? step : -step;
    return cubic(handles[1], handles[3], t);
}

Data::Values between(const Data::Key& from, const Data::Key& to, float time) {
    if (from.curve == Data::Key::Curve::Stepped) return from.values;
    // The caller passes neighbouring keys with from.time <= time < to.time, so the divisor is
    // above 0.
    float t = (time - from.time) / (to.time - from.time);
    if (from.curve == Data::Key::Curve::Bezier) t = bezierHeight(from.handles, t);
    Data::Values values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = mix(from.values[i], to.values[i], t);
    return values;
}

/// The bones and slots at one moment, starting from the set-up pose.
struct Posture {
    explicit Posture(const Data& data) {
        for (const Data::Bone& bone : data.bones) bones.push_back(bone.setup);
        for (const Data::Slot& slot : data.slots) {
            colors.push_back(slot.color);
            // Points into the shared data, which must outlive the posture.
            attachments.push_back(&slot.attachment);
        }
    }

    /// Before its first key a timeline changes nothing.
    void apply(const Data::Timeline& timeline, float time) {
        // Finds the first key later than `time`, so the one before it is in force; of several keys
        // at the same time the last wins. After the final key its values hold. The search needs
        // the keys sorted by time.
        const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Data::Key::time);
        if (next == timeline.keys.begin()) return;
        const Data::Key& key = next[-1];
        const Data::Values values = next == timeline.keys.end() ? key.values : between(key, *next, time);
        const int i = timeline.target;
        // Rotation and translation add to the set-up pose and scale multiplies it, while colours
        // and attachments replace theirs. A set-up rotation of 30 with a key of 10 gives 40, so
        // each pose must start from a new posture.
        switch (timeline.kind) {
            using enum Data::Timeline::Kind;
            case Rotate: bones[i].rotation += values[0]; break;
            case Translate: bones[i].position += {values[0], values[1]}; break;
            case Scale: bones[i].scale = {bones[i].scale.x * values[0], bones[i].scale.y * values[1]}; break;
            case Color: colors[i] = values; break;
            case Attachment: attachments[i] = &key.attachment; break;
        }
    }

    std::vector<Data::Pose> bones;
    std::vector<Data::Values> colors;
    std::vector<const std::string*> attachments;
};

const Data::Region* findRegion(const Data& data, const std::string& skin, std::size_t slot, const std::string& name) {
    const auto slots = data.skins.find(skin);
    if (slots == data.skins.end()) return nullptr;
    const auto region = slots->second[slot].find(name);
    return region == slots->second[slot].end() ? nullptr : &region->second;
}

Color tinted(Color color, const Data::Values& tint) {
    const auto times = [](std::uint8_t channel, float share) {
        // Limits the share to 0 to 1 so that the byte cannot wrap, then rounds: 255 * 0.5 + 0.5
        // gives 128.
        return static_cast<std::uint8_t>(share > 0 ? channel * std::min(share, 1.0f) + 0.5f : 0);
    };
    return {times(color.r, tint[0]), times(color.g, tint[1]), times(color.b, tint[2]), times(color.a, tint[3])};
}

}  // namespace

/// One region as the current pose shows it.
struct Skeleton::Piece {
    Rect source;
    Rect area;
    Transform placement;
    Data::Values tint;
    BlendMode blend;
};

Ref<Skeleton> Skeleton::create(Ref<const SkeletonData> data) {
    if (!data) return nullptr;
    auto skeleton = make<Skeleton>();
    skeleton->_data = std::move(data);
    return skeleton;
}

void Skeleton::setSkin(const std::string& name) {
    // An unknown name is reported but still stored; `pose` then falls back to the skin "default"
    // slot by slot.
    if (_data && !_data->skins.contains(name)) assets().reportMissing("skeleton skin " + name);
    _skin = name;
}

void Skeleton::play(const std::string& animation, bool loop) {
    if (_data && !_data->animations.contains(animation)) assets().reportMissing("skeleton animation " + animation);
    _animation = animation;
    _loop = loop;
    _time = 0;
}

std::vector<Skeleton::Piece> Skeleton::pose() const {
    if (!_data) return {};
    Posture posture(*_data);
    if (const auto found = _data->animations.find(_animation); found != _data->animations.end()) {
        const Data::Animation& animation = found->second;
        // A duration of 0 must not reach `fmod`, which would give NaN. Wrapping in double before
        // the cast keeps long loops smooth: 5 s into a 2 s loop reads as 1 s.
        const double time = _loop && animation.duration > 0 ? std::fmod(_time, animation.duration) : _time;
        for (const Data::Timeline& timeline : animation.timelines) posture.apply(timeline, static_cast<float>(time));
    }

    std::vector<Transform> bones;
    for (std::size_t i = 0; i < _data->bones.size(); ++i) {
        const int parent = _data->bones[i].parent;
        // Uses the parent's finished transform, so parents must stand before their children in the
        // list.
        bones.push_back((parent < 0 ? Transform{} : bones[parent]) * posture.bones[i].transform());
    }

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        const Data::Region* region = findRegion(*_data, _skin, i, *posture.attachments[i]);
        if (!region) region = findRegion(*_data, "default", i, *posture.attachments[i]);
        // A slot whose attachment is in neither skin shows nothing.
        if (!region) continue;
        const Data::Slot& slot = _data->slots[i];
        // Centred on the origin, so the placement turns and scales the region about its middle.
        const Rect area{Vec2{} - region->size.centre(), region->size};
        pieces.push_back({region->source, area, bones[slot.bone] * region->placement, posture.colors[i], slot.blend});
    }
    return pieces;
}

void Skeleton::draw(Painter& painter) {
    for (const Piece& piece : pose()) {
        const Brush brush{*_data->texture, tinted(getColor(), piece.tint), piece.blend};
        painter.quad(brush, piece.source, piece.area, piece.placement);
    }
}

Rect Skeleton::contentBounds() const {
    std::optional<Rect> bounds;
    for (const Piece& piece : pose()) {
        const Rect box = piece.placement(piece.area);
        // Starts from the first piece's box rather than an empty one, which would pull the origin
        // into the bounds.
        bounds = bounds.value_or(box).including(box.origin).including({box.right(), box.top()});
    }
    return bounds.value_or(Rect{});
}

}  // namespace engine
