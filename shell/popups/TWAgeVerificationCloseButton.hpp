// The parental gate's close button. It looks the gate's popup up at each tap, so it never holds on to a
// popup that is gone.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "shell/popups/TWAgeVerificationPopup.hpp"

namespace Tumblewick {

class TWAgeVerificationCloseButton : public engine::Component {
  public:
    // Scene-set; the button defaults to the one on the same object.
    engine::Handle<engine::Button> _button;
    engine::Handle<TWAgeVerificationPopup> _TWAgeVerification;

    void ClosePopUp();
    void Awake() override;
};

}  // namespace Tumblewick
