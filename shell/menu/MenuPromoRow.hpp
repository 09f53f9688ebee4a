// The menu's row of the maker's other games, at the top between the grown-ups' corner buttons: the
// "More Games" button and the strip of promoted-game icons. This app has no sister games, so remote
// configuration ("games_settings") must show them; by default both stay hidden.
#pragma once
#include "engine/core/GameObject.hpp"

namespace Tumblewick::Menu {

engine::GameObject* BuildMenuPromoRow(engine::GameObject* canvas);

}  // namespace Tumblewick::Menu
