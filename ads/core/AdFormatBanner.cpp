/*
 * Reveals and hides the banner by combining the base class's load and show state with the app's
 * wish in visible. Once the SDK is ready, a show asked for before the load is remembered there and
 * honoured by Loaded.
 */
#include "ads/core/AdFormatBanner.hpp"

#include "ads/core/AdsManager.hpp"

namespace Quenzibo {

AdFormatBanner::AdFormatBanner(AdsManager& manager) : AdFormatBase(AdFormat::BANNER, manager) {
    OnLoaded.Add([this] { Loaded(); });
}

void AdFormatBanner::Show() {
    auto* network = adsNetwork.get();
    if (!network) return;
    if (!network->IsSDKInitialized()) {
        // Registered once however often the banner is asked for before the SDK is ready.
        network->OnSDKInitialized.Remove(waitingForSDK_);
        waitingForSDK_ = network->OnSDKInitialized.Add(&manager_, [this] { Show(); });
        return;
    }
    // Read before the base Show, which sets it: a first show already reaches the adapter there,
    // and only a hidden banner needs the second call.
    bool wasShowing = showing();
    if (!AdFormatBase::Show())
        UpdateRequest();
    else if (wasShowing && !visible)
        network->SystemShowBanner();
    visible = true;
}

void AdFormatBanner::Hide() {
    visible = false;
    if (auto* network = adsNetwork.get()) network->SystemHideBanner();
}

void AdFormatBanner::Loaded() {
    if (visible) return Show();
    visible = false;
    if (auto* network = adsNetwork.get()) network->SystemHideBanner();
}

}  // namespace Quenzibo
