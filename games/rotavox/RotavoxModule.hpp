// The animal wheel as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::Rotavox {

const GameModule& RotavoxModule();

}  // namespace Tumblewick::Games::Rotavox
