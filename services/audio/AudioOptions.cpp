/*
 * Draws a random pitch from the stored range, sorting its two ends so either order works.
 */
#include "services/audio/AudioOptions.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"

namespace Quenzibo {

float AudioOptions::randomPitch() const {
    return engine::Random::Range(std::min(_pitchRange.x, _pitchRange.y),
                                 std::max(_pitchRange.x, _pitchRange.y));
}

}  // namespace Quenzibo
