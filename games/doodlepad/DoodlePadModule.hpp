// The doodle pad as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::DoodlePad {

const GameModule& DoodlePadModule();

}  // namespace Tumblewick::Games::DoodlePad
