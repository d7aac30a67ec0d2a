#pragma once

#include <cstdint>

namespace engine {

// The one Mersenne Twister that all game decisions draw from. Particles have their own, so that
// a seed deals the same pieces whatever sparkles meanwhile.

void seedRandom(std::uint32_t seed);

/// Uniform over low to high, both included.
int randomInt(int low, int high);

/// Uniform over low up to, but without, high.
float randomReal(float low = 0, float high = 1);

}  // namespace engine
