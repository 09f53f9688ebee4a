// How a named sound of the library plays: its volume and the range its pitch is drawn from.
#pragma once
#include "engine/core/Math.hpp"

namespace Quenzibo {

class AudioOptions {
  public:
    AudioOptions() = default;
    AudioOptions(float volume, engine::Vec2 pitchRange) : _volume(volume), _pitchRange(pitchRange) {}

    float volume() const { return _volume; }
    // (lowest, highest); the same value twice plays at that pitch on the plain effects source.
    engine::Vec2 pitchRange() const { return _pitchRange; }
    // A uniformly random pitch between the two ends, both included.
    float randomPitch() const;

  private:
    float _volume = 1;
    engine::Vec2 _pitchRange{1, 1};
};

}  // namespace Quenzibo
