/*
 * Draws every number from one shared generator, so equal seeds repeat results only if the calls
 * come in the same order.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int randomInt(int low, int high) {
    return high > low ? std::uniform_int_distribution(low, high)(generator) : low;
}

float randomReal(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace engine
