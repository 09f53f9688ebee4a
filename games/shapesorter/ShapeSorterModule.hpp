// The shape sorter as the build list registers it.
#pragma once
#include "shell/game/GameModule.hpp"

namespace Tumblewick::Games::ShapeSorter {

const GameModule& ShapeSorterModule();

}  // namespace Tumblewick::Games::ShapeSorter
