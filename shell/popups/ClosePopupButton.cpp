// Wires the tap to the popup's close; a popup destroyed since then is simply not there to close.
#include "shell/popups/ClosePopupButton.hpp"

namespace Tumblewick {

void ClosePopupButton::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    if (_button) _button->onClick.Add(this, &ClosePopupButton::ClosePopUp);
}

void ClosePopupButton::ClosePopUp() {
    if (auto* popup = _popup.get()) popup->Close();
}

}  // namespace Tumblewick
