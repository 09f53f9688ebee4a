// The banner format: forwards to the adapter's banner operations and keeps whether the app wants the
// banner on screen (`visible`) apart from whether the adapter was asked to show one (`showing`).
// A banner that loads while it is not wanted is hidden at once.
#pragma once
#include "ads/core/AdFormatBase.hpp"

namespace Quenzibo {

class AdFormatBanner final : public AdFormatBase {
  public:
    explicit AdFormatBanner(AdsManager& manager);
    using AdFormatBase::HasFormat;

    bool visible = false;

    // Reveals the banner, loading it first if needed; before the SDK is ready it waits for it.
    void Show();
    void Hide();

  protected:
    bool HasFormat(AdsNetwork& network) override { return network.HasBannerFormat(); }
    bool IsLoaded(AdsNetwork& network) override { return network.IsBannerAdLoaded(); }
    void Show(AdsNetwork& network) override { network.SystemShowBanner(); }
    void Create(AdsNetwork& network) override { network.SystemCreateBanner(); }
    void Destroy(AdsNetwork& network) override {
        visible = false;
        network.SystemDestroyBanner();
    }

  private:
    void Loaded();
    engine::Subscription waitingForSDK_ = 0;
};

}  // namespace Quenzibo
