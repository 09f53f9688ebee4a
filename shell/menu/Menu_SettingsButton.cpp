// The menu's settings button, behind the parental gate.
#include "shell/menu/Menu_SettingsButton.hpp"

#include "services/parental/AgeVerification.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick {

void Menu_SettingsButton::Start() {
    if (_button) _button->onClick.Add(this, &Menu_SettingsButton::OnClick);
}

void Menu_SettingsButton::OnClick() {
    Quenzibo::AgeVerification::RequestAccess(this, [] {
        if (auto* menu = Menu::Menu_Manager::Instance()) menu->OpenSettingsPopup();
    });
}

}  // namespace Tumblewick
