// The shape sorter's scene: a soft board with a row of holes, the loose pieces below it, the sparkles,
// the in-game overlay (home button, celebration, reminders), the song and the game that runs the rounds.
#pragma once

namespace Tumblewick::Games::ShapeSorter {

void BuildShapeSorterScene();

}  // namespace Tumblewick::Games::ShapeSorter
