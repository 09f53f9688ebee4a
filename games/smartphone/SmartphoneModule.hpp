// The toy phone as the app's build list takes it: its catalogue game and its scene builder.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::Smartphone {

const GameModule& SmartphoneModule();

}  // namespace Tumblewick::Games::Smartphone
