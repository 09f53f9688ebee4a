// The letter carousel as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::MusicalLearning {

const GameModule& MusicalLearningModule();

}  // namespace Tumblewick::Games::MusicalLearning
