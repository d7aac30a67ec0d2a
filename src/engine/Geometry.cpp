/*
 * Computes bounding boxes and affine maps, the latter as six numbers that can be combined and
 * inverted.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::including(Vec2 point) const {
    const Vec2 low{std::min(left(), point.x), std::min(bottom(), point.y)};
    return {low, {std::max(right(), point.x) - low.x, std::max(top(), point.y) - low.y}};
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = degrees == 0 ? 1 : std::cos(radians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(radians(degrees));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::operator()(const Rect& rect) const {
    const Transform& map = *this;
    // Starts as an empty box at one corner and grows by the other three, since a turn can make any
    // of them outermost: a unit square turned by 90 degrees spans x from -1 to 0.
    return Rect{map(rect.origin), {}}
        .including(map(Vec2{rect.right(), rect.bottom()}))
        .including(map(Vec2{rect.right(), rect.top()}))
        .including(map(Vec2{rect.left(), rect.top()}));
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through the whole outer map: 3 under a scale of 2 and an offset of 10
    // becomes 16.
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Avoids dividing by a determinant near zero, as a scale of 0 gives.
    if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
