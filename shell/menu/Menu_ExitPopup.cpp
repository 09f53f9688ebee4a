// The leave-the-app popup.
#include "shell/menu/Menu_ExitPopup.hpp"

#include "engine/core/Application.hpp"

namespace Tumblewick::Menu {

// With no button set the hookup is skipped, and nothing here then calls ExitApp.
void Menu_ExitPopup::Awake() {
    if (_exitButton) _exitButton->onClick.Add(this, &Menu_ExitPopup::ExitApp);
}

void Menu_ExitPopup::ExitApp() {
    engine::Application::Quit();
}

}  // namespace Tumblewick::Menu
