// The menu's parents' button, behind the parental gate.
#include "shell/menu/Menu_ParentalButton.hpp"

#include "services/parental/AgeVerification.hpp"

namespace Tumblewick::Menu {

void Menu_ParentalButton::Awake() {
    if (_button) _button->onClick.Add(this, &Menu_ParentalButton::OnClick);
}

void Menu_ParentalButton::OnClick() {
    engine::Handle<Quenzibo::Popup> panel = _parentalPanelPopup;
    Quenzibo::AgeVerification::RequestAccess(this, [panel] {
        if (panel) panel->Open();
    });
}

}  // namespace Tumblewick::Menu
