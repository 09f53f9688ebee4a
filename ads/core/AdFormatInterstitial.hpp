// The interstitial format: forwards to the adapter's interstitial operations.
#pragma once
#include "ads/core/AdFormatBase.hpp"

namespace Quenzibo {

// Declaring HasFormat and Show here hides the base's overloads of those names, so the using
// declarations bring them back as public. Without them a plain `Show()` on this type would not
// compile, as the override needs an adapter.
class AdFormatInterstitial final : public AdFormatBase {
  public:
    explicit AdFormatInterstitial(AdsManager& manager) : AdFormatBase(AdFormat::INTERSTITIAL, manager) {}
    using AdFormatBase::HasFormat;
    using AdFormatBase::Show;

  protected:
    bool HasFormat(AdsNetwork& network) override { return network.HasInterstitialFormat(); }
    bool IsLoaded(AdsNetwork& network) override { return network.IsInterstitialAdLoaded(); }
    void Show(AdsNetwork& network) override { network.SystemShowInterstitial(); }
    void Create(AdsNetwork& network) override { network.SystemCreateInterstitial(); }
    void Destroy(AdsNetwork& network) override { network.SystemDestroyInterstitial(); }
};

}  // namespace Quenzibo
