/*
 * Starts a real-time clock on each load and replaces the ad when it runs out.
 */
#include "ads/core/AdFormatAppOpen.hpp"

#include "ads/core/AdsManager.hpp"

namespace Quenzibo {

AdFormatAppOpen::AdFormatAppOpen(AdsManager& manager) : AdFormatBase(AdFormat::APP_OPEN, manager) {
    OnLoaded.Add([this] {
        loadTime = std::chrono::system_clock::now();
        manager_.StartCoroutine(RefreshAfterMaxAge());
    });
}

engine::Routine AdFormatAppOpen::RefreshAfterMaxAge() {
    auto* network = adsNetwork.get();
    if (!network || !IsLoaded(*network)) co_return;
    co_await engine::WaitForSecondsRealtime(APP_OPEN_ADD_MAX_HOURS_LOADED * 3600);
    // Flags and ad go first, because UpdateRequest does nothing while a show, a request or a
    // loaded ad remains.
    ClearFlags();
    DestroyAd();
    UpdateRequest();
}

}  // namespace Quenzibo
