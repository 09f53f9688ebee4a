// The leave-the-app popup the menu's back key opens: its button quits at once; closed, the child is
// back in the menu.
#pragma once
#include "engine/ui/Button.hpp"
#include "shell/popups/AnimatedPopup.hpp"

namespace Tumblewick::Menu {

class Menu_ExitPopup : public AnimatedPopup {
  public:
    engine::Handle<engine::Button> _exitButton;  // scene-set

    void ExitApp();
    void Awake() override;
};

}  // namespace Tumblewick::Menu
