// The airplane game as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::Airplane {

const GameModule& AirplaneModule();

}  // namespace Tumblewick::Games::Airplane
