// The ten games' catalogue entries, in catalogue order (the order of the Game enumeration): the data the
// app-wide catalogue, the menu and each game's scene share.
#pragma once
#include <vector>

#include "shell/catalog/GameData.hpp"

namespace Tumblewick {

const std::vector<GameDataPtr>& GameDataAssets();
// The entry of `game`; null (logged) for a value outside the enumeration.
GameDataPtr GameDataOf(Game game);
// Whether `game`'s scene is in this build's scene list, so that it can be opened (and recommended).
bool IsInBuild(Game game);

}  // namespace Tumblewick
