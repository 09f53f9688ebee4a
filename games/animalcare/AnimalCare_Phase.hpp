// The steps of one animal's care, in the order they run; Count means the round is over.
#pragma once

namespace Tumblewick::Games::AnimalCare {

enum class AnimalCare_Phase { None = -1, Water = 0, Soap = 1, Water2 = 2, Brush = 3, Treat = 4, Count = 5 };

}  // namespace Tumblewick::Games::AnimalCare
