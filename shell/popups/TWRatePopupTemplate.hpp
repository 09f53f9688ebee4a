// The rating prompt as scenes place it: a warm pink card with a big heart, the question for the adult,
// a green "rate" button, a grey "no, thanks" button and a round close button. It is opened by the
// remote popup scheduler under the name "RatePopup".
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/popups/TWRatePopup.hpp"

namespace Tumblewick {

// A new prompt under `parent`, closed.
TWRatePopup* BuildRatePopup(engine::GameObject* parent);

}  // namespace Tumblewick
