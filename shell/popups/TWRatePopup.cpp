// The rating prompt's skin and its shown event.
#include "shell/popups/TWRatePopup.hpp"

#include "services/analytics/EventManager.hpp"
#include "services/popups/Popup.hpp"

namespace Tumblewick {

// Follows the popup only while enabled, so a disabled prompt neither animates nor sends its event,
// even if the popup opens.
void TWRatePopup::OnEnable() {
    if (auto* p = popup()) {
        p->OnOpen.Add(this, &TWRatePopup::SendEventOpen);
        p->OnOpen.Add(this, &TWRatePopup::OpenAnimations);
        p->OnClose.Add(this, &TWRatePopup::CloseAnimations);
    }
}

// Mirrors OnEnable handler for handler; one left behind would run twice after the next enabling.
void TWRatePopup::OnDisable() {
    if (auto* p = popup()) {
        p->OnOpen.Remove(this, &TWRatePopup::SendEventOpen);
        p->OnOpen.Remove(this, &TWRatePopup::OpenAnimations);
        p->OnClose.Remove(this, &TWRatePopup::CloseAnimations);
    }
}

// IsOpen() follows the card's animation, not the popup, so a call made while the card is still
// shrinking away does nothing.
void TWRatePopup::Open() {
    if (auto* p = popup(); p && !IsOpen()) p->Open();
}

void TWRatePopup::Close() {
    if (auto* p = popup(); p && IsOpen()) p->Close();
}

void TWRatePopup::SendEventOpen() {
    // Without an event manager the event is dropped and the popup opens as usual.
    if (auto* events = Quenzibo::EventManager::Instance()) events->Send(kShownEventName);
}

void TWRatePopup::OpenAnimations() {
    if (_popupAnimations) _popupAnimations->OpenAnimations();
}

void TWRatePopup::CloseAnimations() {
    if (_popupAnimations) _popupAnimations->CloseAnimations();
}

}  // namespace Tumblewick
