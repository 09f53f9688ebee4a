// Stand-in of the mobile-ads SDK's full-screen ads (interstitial, rewarded, rewarded interstitial and
// app open): a load answered after the profile's delay with an ad or an error, then one show as an
// overlay a person sees, with the events the SDK raises. Events come from the SDK's side, so the app
// hands them to the main thread itself (MobileAds::ExecuteInUpdate).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "sdk/AdRequest.hpp"
#include "sdk/OverlayAd.hpp"

namespace sdk {

class FullScreenAd : public OverlayAd, public std::enable_shared_from_this<FullScreenAd> {
  public:
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
    using RewardCallback = std::function<void(const Reward&)>;

    static void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadCallback done);
    static const char* KindName(Kind kind);

    Kind kind() const { return kind_; }
    const char* kindName() const override { return KindName(kind_); }
    bool rewarded() const override { return kind_ == Kind::Rewarded || kind_ == Kind::RewardedInterstitial; }
    Timing timing() const override;
    const std::string& unitId() const { return unitId_; }
    ResponseInfo GetResponseInfo() const { return response_; }

    // Loaded, never shown and not destroyed.
    bool CanShowAd() const { return !used_ && !destroyed_; }
    // Rewarded kinds take the callback that receives the reward once the ad has been watched.
    void Show(RewardCallback onReward = nullptr);
    void Destroy() { destroyed_ = true; }

    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<> OnAdClicked;
    engine::Event<const AdValue&> OnAdPaid;

    // From the overlay a person sees.
    void Watched() override;
    void Clicked() override;
    void Closed() override;

    FullScreenAd(Kind kind, std::string unitId, ResponseInfo response);

  private:
    void Fail(AdError error);

    Kind kind_;
    std::string unitId_;
    ResponseInfo response_;
    RewardCallback onReward_;
    bool used_ = false;
    bool destroyed_ = false;
};

}  // namespace sdk
