#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

#include "engine/Geometry.h"

namespace soak {

/// The soak's own random numbers, apart from the game's. A seed gives the same ones with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    /// From 0 up to, but without, `count`.
    int below(std::size_t count) { return static_cast<int>(_generator() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float low, float high) { return engine::mix(low, high, static_cast<float>(below(10001)) / 10000); }
    engine::Vec2 within(const engine::Rect& area) {
        return {between(area.left(), area.right()), between(area.bottom(), area.top())};
    }

    /// The list must not be empty.
    auto pick(const auto& list) { return *std::next(std::begin(list), below(std::size(list))); }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[below(list.size())];
    }

private:
    std::mt19937 _generator;
};

}  // namespace soak
