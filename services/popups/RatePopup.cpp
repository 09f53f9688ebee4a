/*
 * Connects the prompt's buttons and leaves scheduling to RemoteConfigPopup, whose Start runs only
 * while the stored flag is not 1; both final answers end in CloseForever.
 */
#include "services/popups/RatePopup.hpp"

#include "engine/core/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/popups/Popup.hpp"
#include "services/rate/RateNativo.hpp"

namespace Quenzibo {

bool RatePopup::IsShown() {
    return engine::Prefs::GetInt(PP_RateShown, 0) == 1;
}

void RatePopup::Awake() {
    if (auto* b = rateButton.get()) b->onClick.Add(this, [this] { Rate(); });
    if (auto* b = notShowAgainButton.get()) b->onClick.Add(this, [this] { CloseForever(); });
    for (auto& close : closeButtons)
        if (auto* b = close.get())
            b->onClick.Add(this, [this] {
                if (auto* p = popup()) p->Close();
            });
}

void RatePopup::Start() {
    if (!IsShown()) RemoteConfigPopup::Start();
}

void RatePopup::Rate() {
    AgeVerification::RequestAccess(this, [this] {
        RateNativo::RateFromApp("RatePopup.Rate");
        CloseForever();
    });
}

void RatePopup::CloseForever() {
    engine::Prefs::SetInt(PP_RateShown, 1);
    engine::Prefs::Save();
    // The stored flag stops Start in a later run; in this run the moment handlers must go too, or
    // the next matching moment would open the prompt again.
    UnsubscribeToEvents();
    if (auto* p = popup()) p->Close();
}

}  // namespace Quenzibo
