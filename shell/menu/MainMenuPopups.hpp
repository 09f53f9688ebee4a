// The main menu's own popups as its scene places them, built closed: the settings popup (a language
// chooser and the music switch, for a parent who passed the gate) and the leave-the-app popup the back
// key opens. Both are big, soft-coloured and closed by a round button.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/menu/Menu_ExitPopup.hpp"
#include "shell/popups/AnimatedPopup.hpp"

namespace Tumblewick::Menu {

// The language labels are the texts service's languages, each written in its own language, so the
// service must exist when this runs (the app's services are made before any menu).
AnimatedPopup* BuildSettingsPopup(engine::GameObject* parent);
Menu_ExitPopup* BuildExitPopup(engine::GameObject* parent);

}  // namespace Tumblewick::Menu
