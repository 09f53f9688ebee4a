// The menu's settings button. Settings are for grown-ups, so the button opens the parental gate and
// the settings popup opens only once the gate has passed; a gate closed without passing opens nothing.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"

namespace Tumblewick {

class Menu_SettingsButton : public engine::Component {
  public:
    engine::Handle<engine::Button> _button;  // scene-set

    void OnClick();
    void Start() override;
};

}  // namespace Tumblewick
