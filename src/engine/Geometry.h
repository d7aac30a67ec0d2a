#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

/// A point or a displacement in design units. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that layouts can mix whole and fractional values without casts.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// The value `t` of the way from `from` to `to`; exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle; its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }

    /// The smallest rectangle that holds this one and the point.
    Rect including(Vec2 point) const;
};

/// Red, green, blue and alpha, 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns counter-clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// A map that squashes the plane flat has no inverse; every point then lands far outside any node.
    Transform inverse() const;
};

}  // namespace engine
