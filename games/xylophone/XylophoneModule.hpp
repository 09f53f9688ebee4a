// The xylophone as the app's build list takes it: its catalogue game and its scene builder.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::Xylophone {

const GameModule& XylophoneModule();

}  // namespace Tumblewick::Games::Xylophone
