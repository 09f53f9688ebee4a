// The market as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::Market {

const GameModule& MarketModule();

}  // namespace Tumblewick::Games::Market
