// The doodle pad's scene: the canvas under the whole screen, the colour pens along the top, the
// eraser on its rail along the bottom, the scratch sound, and the game on the base game's overlay.
#pragma once

namespace Tumblewick::Games::DoodlePad {

void BuildDoodlePadScene();

}  // namespace Tumblewick::Games::DoodlePad
