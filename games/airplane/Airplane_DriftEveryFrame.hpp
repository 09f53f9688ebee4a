// The frame timing that the sky's drifting layers (balloons, clouds) share: a routine that calls
// `step(now, dt)` once a frame with the scaled time since its previous pass, from the frame after it
// started; frames in which no time passed (a paused clock) are skipped.
#pragma once
#include <functional>

#include "engine/core/Routine.hpp"

namespace Tumblewick::Games::Airplane {

engine::Routine DriftEveryFrame(std::function<void(float now, float dt)> step);

}  // namespace Tumblewick::Games::Airplane
