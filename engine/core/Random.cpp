/*
 * Draws integers and floats from one shared generator, seeded from the random device on first use
 * until Seed resets it.
 */
#include "engine/core/Random.hpp"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // A draw of 4194304 out of 8388608 gives t = 0.5, so Range(2, 4) answers 3.
    float t = std::uniform_int_distribution<int>(0, 1 << 23)(Generator()) / static_cast<float>(1 << 23);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
