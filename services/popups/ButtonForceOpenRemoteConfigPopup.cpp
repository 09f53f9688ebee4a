/*
 * Adds a click listener while the component is enabled; the manager is looked up at each click,
 * and a missing one is logged.
 */
#include "services/popups/ButtonForceOpenRemoteConfigPopup.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"

namespace Quenzibo {

void ButtonForceOpenRemoteConfigPopup::OnEnable() {
    if (auto* button = _button.get())
        click_ = button->onClick.Add(this, [this] {
            if (auto* manager = RemoteConfigPopupsManager::Instance())
                manager->ForceOpenPopupWithId(_popupName);
            else
                engine::Log::Error("[ButtonForceOpenRemoteConfigPopup] No RemoteConfigPopupsManager: " +
                                   _popupName + " not opened");
        });
}

void ButtonForceOpenRemoteConfigPopup::OnDisable() {
    // The stored subscription removes exactly this listener, so enabling again does not leave two
    // that open the popup twice.
    if (auto* button = _button.get()) button->onClick.Remove(click_);
}

}  // namespace Quenzibo
