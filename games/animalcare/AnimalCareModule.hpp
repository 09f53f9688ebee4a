// The animal-care game as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::AnimalCare {

const GameModule& AnimalCareModule();

}  // namespace Tumblewick::Games::AnimalCare
