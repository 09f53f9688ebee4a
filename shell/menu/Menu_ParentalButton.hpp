// The menu's parents' button: the parents' panel opens only after the parental gate has passed, once
// per pass; a gate closed without passing drops the request.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "services/popups/Popup.hpp"

namespace Tumblewick::Menu {

class Menu_ParentalButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<Quenzibo::Popup> _parentalPanelPopup;

    void OnClick();
    void Awake() override;
};

}  // namespace Tumblewick::Menu
