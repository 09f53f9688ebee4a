/*
 * Shows or hides two sets of scene objects depending on whether a named popup is in the remote
 * configuration. The choice is made at Start if that information has been read, otherwise when the
 * manager announces it.
 */
#include "services/popups/EnableObjectsIfRemotePopup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"

namespace Quenzibo {

void EnableObjectsIfRemotePopup::Start() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) {
        engine::Log::Warning(
            "[EnableObjectsIfRemotePopup] No RemoteConfigPopupsManager: objects left as they are");
        return;
    }
    // Once the information is read, the ready event may not come again, so waiting for it could
    // leave the objects unset.
    if (manager->popupInfoRead())
        Apply();
    else
        manager->OnPopupInfoReady.Add(this, &EnableObjectsIfRemotePopup::Apply);
}

void EnableObjectsIfRemotePopup::OnDestroy() {
    if (auto* manager = RemoteConfigPopupsManager::Instance())
        manager->OnPopupInfoReady.Remove(this, &EnableObjectsIfRemotePopup::Apply);
}

void EnableObjectsIfRemotePopup::Apply() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    // If the manager is gone by now, the popup counts as not configured.
    bool configured = manager && manager->IsPopupInJson(remotePopupName);
    for (auto& object : toEnable)
        if (auto* go = object.get()) go->SetActive(configured);
    for (auto& object : toDisable)
        if (auto* go = object.get()) go->SetActive(!configured);
}

}  // namespace Quenzibo
