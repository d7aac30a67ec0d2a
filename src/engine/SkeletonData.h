#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

struct SkeletonData {
    /// Up to four numbers that are keyed together: an angle, a point or a colour.
    using Values = std::array<float, 4>;

    /// A place relative to a parent. Angles are counter-clockwise.
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::placing(position, rotation, scale); }
    };
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone.
        Pose setup;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        Values color{1, 1, 1, 1};
        BlendMode blend = BlendMode::Normal;
    };
    struct Region {
        Rect source;
        Size size;
        Transform placement;
    };
    /// For each slot, its regions by attachment name.
    using Skin = std::vector<std::map<std::string, Region>>;

    struct Key {
        enum class Curve { Linear, Stepped, Bezier };

        float time = 0;
        Values values{};
        std::string attachment;
        Curve curve = Curve::Linear;  ///< Towards the next key.
        Values handles{};             ///< x1, y1, x2, y2 of the Bézier.
    };
    struct Timeline {
        enum class Kind { Rotate, Translate, Scale, Color, Attachment };

        Kind kind = Kind::Rotate;
        int target = 0;  ///< A bone for the first three kinds, else a slot.
        std::vector<Key> keys;
    };
    struct Animation {
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    Ref<Texture> texture;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
