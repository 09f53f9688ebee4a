// The one random source of the engine, seedable so scripted runs and tests repeat.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // An integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void Seed(std::uint32_t seed);
    static std::mt19937& Generator();
};

}  // namespace engine
