// The toy phone's scene: a sky that plays along, the phone with its ten app icons and their apps on
// its screen, the mode switch under it, the in-game overlay and the game.
#pragma once

namespace Tumblewick::Games::Smartphone {

void BuildSmartphoneScene();

}  // namespace Tumblewick::Games::Smartphone
