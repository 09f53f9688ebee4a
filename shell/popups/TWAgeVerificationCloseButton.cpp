// Closing the gate drops whatever adult action waited for it.
#include "shell/popups/TWAgeVerificationCloseButton.hpp"

#include "services/popups/Popup.hpp"

namespace Tumblewick {

void TWAgeVerificationCloseButton::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    if (_button) _button->onClick.Add(this, &TWAgeVerificationCloseButton::ClosePopUp);
}

void TWAgeVerificationCloseButton::ClosePopUp() {
    auto* gate = _TWAgeVerification.get();
    if (auto* popup = gate ? gate->popup() : nullptr) popup->Close();
}

}  // namespace Tumblewick
