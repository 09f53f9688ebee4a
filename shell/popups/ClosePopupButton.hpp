// A button that closes a popup of the shared stack when tapped.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "services/popups/Popup.hpp"

namespace Tumblewick {

class ClosePopupButton : public engine::Component {
  public:
    // Scene-set; the button defaults to the one on the same object.
    engine::Handle<engine::Button> _button;
    engine::Handle<Quenzibo::Popup> _popup;

    void ClosePopUp();
    void Awake() override;
};

}  // namespace Tumblewick
