// The animal-care scene: three animals built from polygon body parts, the tap and its hose, the four
// tools, and the pool of dirt, foam and brush marks.
#pragma once

namespace Tumblewick::Games::AnimalCare {

void BuildAnimalCareScene();

}  // namespace Tumblewick::Games::AnimalCare
