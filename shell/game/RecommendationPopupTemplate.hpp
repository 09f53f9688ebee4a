// The recommendation popup as every game scene places it: a soft card with a cheerful title, the other
// game's big picture and name on a panel in that game's colours (the whole panel is the play button), a
// dancing bear, a round close button and the hint's pointing hand.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/game/RecommendationPopup.hpp"

namespace Tumblewick::Games {

// A new popup under `parent` (the overlay's object), closed.
RecommendationPopup* BuildRecommendationPopup(engine::GameObject* parent);

}  // namespace Tumblewick::Games
