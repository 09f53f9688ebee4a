// The rewarded-interstitial format: forwards to the adapter's rewarded-interstitial operations and
// hands earned rewards on.
#pragma once
#include "ads/core/AdFormatBase.hpp"

namespace Quenzibo {

// The base's HasFormat and Show overloads are made public again because the overrides of the same
// names hide them.
class AdFormatRewardedInterstitial final : public AdFormatBase {
  public:
    explicit AdFormatRewardedInterstitial(AdsManager& manager)
        : AdFormatBase(AdFormat::REWARDED_INTERSTITIAL, manager) {}
    using AdFormatBase::HasFormat;
    using AdFormatBase::Show;

    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) { EarnReward(info, reward); }

  protected:
    // These must name the RewardedInterstitial operations; the adapter's rewarded and interstitial
    // ones take the same arguments, so a mix-up would still compile and drive the wrong ad.
    bool HasFormat(AdsNetwork& network) override { return network.HasRewardedInterstitialFormat(); }
    bool IsLoaded(AdsNetwork& network) override { return network.IsRewardedInterstitialAdLoaded(); }
    void Show(AdsNetwork& network) override { network.SystemShowRewardedInterstitial(); }
    void Create(AdsNetwork& network) override { network.SystemCreateRewardedInterstitial(); }
    void Destroy(AdsNetwork& network) override { network.SystemDestroyRewardedInterstitial(); }
};

}  // namespace Quenzibo
