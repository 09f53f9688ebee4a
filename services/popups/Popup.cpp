/*
 * Keeps a popup's own open and closing flags and leaves stacking and queueing to PopupManager.
 * Open claims the open state, pushes the popup and runs the open actions only if it was shown at
 * once; a queued one gets them later from the manager. Close leaves the queue, comes off the
 * stack, or is marked closing until the popups above have gone.
 */
#include "services/popups/Popup.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/popups/PopupManager.hpp"

namespace Quenzibo {

void Popup::Open() {
    if (_isOpen) return;
    engine::Log::Info("[Popup.Open] name = " + name());
    auto* manager = PopupManager::Instance();
    if (!manager) {
        engine::Log::Error("[Popup.Open] No PopupManager: " + name() + " stays closed");
        return;
    }
    // Set before Push, which runs background handlers: one that calls Open again returns at the
    // guard above.
    _isOpen = true;
    switch (manager->Push(this)) {
        case PopupManager::PushResult::Shown:
            EndOpenActions();
            break;
        case PopupManager::PushResult::Refused:
            _isOpen = false;  // it would never show: it stays closed and can be opened again later
            break;
        case PopupManager::PushResult::Queued:
        case PopupManager::PushResult::Kept:
            break;
    }
}

void Popup::Close() {
    if (!_isOpen) return;
    engine::Log::Info("[Popup.Close] name = " + name());
    _isOpen = false;
    auto* manager = PopupManager::Instance();
    if (manager && manager->IsWaiting(this)) {
        // Never shown, so no close animation; it leaves the queue instead of showing later.
        manager->Dequeue(this);
        OnClose.Invoke();
        return;
    }
    // When Pop returns true, the popup below or the next waiting one is already active, and this
    // popup's close actions come after that. Without a manager they run directly.
    if (manager && !manager->Pop(this)) {
        _closing = true;
        engine::Log::Warning("[Popup] WARNING: trying to close but not in top of the popup stack");
        return;
    }
    EndCloseActions();
}

bool Popup::IsOnTop() const {
    auto* manager = PopupManager::Instance();
    return manager && manager->IsOnTop(this);
}

void Popup::SetCanvasOrder(int order) {
    if (auto* canvas = _canvas.get()) canvas->sortingOrder = order;
}

void Popup::SetInteractuable(bool interactable) {
    if (auto* receiver = _raycaster.get()) receiver->blocksRaycasts = interactable;
}

void Popup::EndOpenActions() {
    OpenAnimation();
    OnOpen.Invoke();
}

void Popup::EndCloseActions() {
    _closing = false;
    CloseAnimation();
    OnClose.Invoke();
}

}  // namespace Quenzibo
