/*
 * Wires a button to an interstitial request in debug builds and hides it when NDEBUG is defined.
 */
#include "ads/core/ShowInterstitialButton.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"

namespace Quenzibo::DEBUG {

void ShowInterstitialButton::Awake() {
#ifdef NDEBUG
    engine::Log::Warning("[ShowInterstitialButton] A testers' button in a release build: it does nothing");
    if (button) button->gameObject()->SetActive(false);
#else
    if (!button) return;
    // The service is looked up at each press, so a press without one does nothing.
    button->onClick.Add(this, [] {
        if (auto* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    });
#endif
}

}  // namespace Quenzibo::DEBUG
