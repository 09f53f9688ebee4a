// The xylophone's scene: a soft sky with a dancing frog, eight rainbow keys on a wooden frame, the song
// column above them, the mode button, the in-game overlay and the game that runs free play and songs.
#pragma once

namespace Tumblewick::Games::Xylophone {

void BuildXylophoneScene();

}  // namespace Tumblewick::Games::Xylophone
