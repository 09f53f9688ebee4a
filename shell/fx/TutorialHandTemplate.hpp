// The pointing hand as scenes place it: a big hand picture under a canvas group, with its four visuals
// (still, pulsing, swiping sideways, swiping up and down), inactive until shown.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/fx/TutorialHand.hpp"

namespace Tumblewick {

// A new hand under `parent` (a canvas or a rectangle on one).
TutorialHand* BuildTutorialHand(engine::GameObject* parent, const std::string& name = "TutorialHand");

}  // namespace Tumblewick
