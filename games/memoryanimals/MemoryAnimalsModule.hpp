// The memory game as the build list knows it: its catalogue entry and its scene builder.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::MemoryAnimals {

const GameModule& MemoryAnimalsModule();

}  // namespace Tumblewick::Games::MemoryAnimals
