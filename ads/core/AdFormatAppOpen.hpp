// The app-open format: forwards to the adapter's app-open operations; a loaded ad that stays unshown
// for four hours of real time is thrown away and loaded anew.
#pragma once
#include <chrono>

#include "ads/core/AdFormatBase.hpp"

namespace Quenzibo {

class AdFormatAppOpen final : public AdFormatBase {
  public:
    static constexpr float APP_OPEN_ADD_MAX_HOURS_LOADED = 4;

    explicit AdFormatAppOpen(AdsManager& manager);
    using AdFormatBase::HasFormat;
    using AdFormatBase::Show;

    // When the last ad loaded (UTC).
    std::chrono::system_clock::time_point loadTime;

  protected:
    bool HasFormat(AdsNetwork& network) override { return network.HasAppOpenFormat(); }
    bool IsLoaded(AdsNetwork& network) override { return network.IsAppOpenAdLoaded(); }
    void Show(AdsNetwork& network) override { network.SystemShowAppOpenAd(); }
    void Create(AdsNetwork& network) override { network.SystemCreateAppOpenAd(); }
    void Destroy(AdsNetwork& network) override { network.SystemDestroyAppOpenAd(); }

  private:
    // Every load starts its own refresh and none is stopped by a show, so an earlier load's refresh
    // also replaces whatever app-open ad is loaded when it fires.
    engine::Routine RefreshAfterMaxAge();
};

}  // namespace Quenzibo
