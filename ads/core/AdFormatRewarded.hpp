// The rewarded format: forwards to the adapter's rewarded operations and hands earned rewards on.
#pragma once
#include "ads/core/AdFormatBase.hpp"

namespace Quenzibo {

// The using declarations keep the base's HasFormat and Show overloads callable, which the
// overrides below would otherwise hide.
class AdFormatRewarded final : public AdFormatBase {
  public:
    explicit AdFormatRewarded(AdsManager& manager) : AdFormatBase(AdFormat::REWARDED, manager) {}
    using AdFormatBase::HasFormat;
    using AdFormatBase::Show;

    // The work is in the base's EarnReward, which the rewarded-interstitial format calls too, so a
    // change there affects both.
    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) { EarnReward(info, reward); }

  protected:
    bool HasFormat(AdsNetwork& network) override { return network.HasRewardedFormat(); }
    bool IsLoaded(AdsNetwork& network) override { return network.IsRewardedAdLoaded(); }
    void Show(AdsNetwork& network) override { network.SystemShowRewarded(); }
    void Create(AdsNetwork& network) override { network.SystemCreateRewarded(); }
    void Destroy(AdsNetwork& network) override { network.SystemDestroyRewarded(); }
};

}  // namespace Quenzibo
