/*
 * Wires the quit and close buttons once and, in each update, opens the confirmation on a back
 * press that follows a frame with no popup shown.
 */
#include "services/popups/ExitPanel.hpp"

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/PopupManager.hpp"

namespace Quenzibo {

void ExitPanel::Awake() {
    if (auto* button = exitButton.get()) button->onClick.Add(this, [] { engine::Application::Quit(); });
    for (auto& close : closeButtons)
        if (auto* button = close.get())
            button->onClick.Add(this, [this] {
                if (auto* popup = _popup.get()) popup->Close();
            });
}

void ExitPanel::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && prevFrameWithPopupsClosed)
        if (auto* popup = _popup.get()) popup->Open();
    auto* manager = PopupManager::Instance();
    // Stored after the key test, for the next frame: the manager may have closed a popup on this
    // very press, so the current count could already read 0.
    prevFrameWithPopupsClosed = !manager || manager->openPopupCount() == 0;
}

}  // namespace Quenzibo
