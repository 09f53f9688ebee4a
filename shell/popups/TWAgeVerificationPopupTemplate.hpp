// The parental gate as scenes place it: a calm blue card that asks for a grown-up, shows the typed birth
// year in a big field that shakes when the year is wrong, ten round digit buttons laid out as a grid when
// the gate opens, and a round close button.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/popups/TWAgeVerificationPopup.hpp"

namespace Tumblewick {

// A new gate under `parent`, closed; it becomes the scene's AgeVerification instance.
TWAgeVerificationPopup* BuildParentalGate(engine::GameObject* parent);

}  // namespace Tumblewick
