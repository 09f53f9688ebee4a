// The shape sorter's scene: a soft board with a row of holes, the loose pieces below it, the sparkles,
// the home button and the game that runs the rounds.
#pragma once

namespace Tumblewick::Games::ShapeSorter {

void BuildShapeSorterScene();

}  // namespace Tumblewick::Games::ShapeSorter
