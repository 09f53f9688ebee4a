// The toy phone's two modes: Apps (a tapped icon opens its app) and Numbers (a tapped icon says its
// number). The switch's knob rests on the left end in Numbers mode and on the right end in Apps mode.
#pragma once

namespace Tumblewick::Games::Smartphone {

enum class Smartphone_GameMode { None = -1, Apps = 0, Numbers = 1, Count = 2 };

}  // namespace Tumblewick::Games::Smartphone
