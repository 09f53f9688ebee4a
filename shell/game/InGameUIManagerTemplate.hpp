// The in-game overlay as every game scene places it above its game: a big round home button in the
// top-left corner, the right-answer star with its chime, a large centred text line, the celebration,
// the recommendation popup, the tutorial hand the game uses, and the rating prompt with its parental
// gate for the remote popup scheduler's end-of-round moment.
#pragma once
#include "shell/game/InGameUIManager.hpp"

namespace Tumblewick::Games {

// A new overlay at the root of the scene being built; call it from a game scene's builder.
InGameUIManager* BuildInGameUI();

}  // namespace Tumblewick::Games
