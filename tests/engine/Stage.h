/*
 * Gives the engine tests a booted headless game with an empty scene, and helpers to place sprites
 * and measure what is drawn. Fixtures derive from Stage, so its files and scene exist before their
 * own members are set up. The matcher and the printers make failures over positions readable.
 */
#pragma once

#include <gmock/gmock.h>

#include "rig/Headless.h"

namespace rig {

/// An empty 720 x 1280 scene, with the pictures "a.png" and "b.png" of 100 x 50.
class Stage : public testing::Test, public Headless {
protected:
    Stage() {
        files.patch({{"a.png", blankPng(100, 50)}, {"b.png", blankPng(100, 50)}});
        boot({720, 1280});
    }

    // Asked of the director each time, since tests call boot() again and a kept reference could go
    // stale.
    Node& scene() { return *director->getScene(); }
    Ref<Sprite> addSprite(Vec2 position = {100, 100}, int z = 0) {
        return scene().add(Sprite::create("a.png"), position, z);
    }

    /// The box around all that is drawn, in world coordinates.
    Rect drawnArea() {
        // Starts without a box: an empty Rect would pull the origin into the result.
        std::optional<Rect> box;
        for (const Vertex& vertex : director->buildDrawList().vertices) {
            // Vertices count y down from the top of the 1280 high stage; world y runs up.
            const Vec2 point{vertex.position.x, 1280 - vertex.position.y};
            box = box.value_or(Rect{point, {}}).including(point);
        }
        return box.value_or(Rect{});
    }
};

inline testing::Matcher<Vec2> isAt(Vec2 point, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(point.x, tolerance)),
                          testing::Field(&Vec2::y, testing::FloatNear(point.y, tolerance)));
}

}  // namespace rig

namespace engine {

// GoogleTest looks for PrintTo in the namespace of the printed type, hence not in rig.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.width << " x " << rect.size.height << " at " << testing::PrintToString(rect.origin);
}

}  // namespace engine
