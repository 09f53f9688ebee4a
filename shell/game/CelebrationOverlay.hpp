// The celebration as a game scene places it: its own canvas above the game, a dimming background that
// takes every touch, star and confetti bursts, a big cheering text, the tap-hint hand and a grid of
// balloons in bright colours with their pop bursts and sounds.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/game/CelebrationManager.hpp"

namespace Tumblewick::Games {

// The overlay at the root of the scene being built; it hides itself until a celebration starts.
CelebrationManager* BuildCelebrationOverlay();

}  // namespace Tumblewick::Games
