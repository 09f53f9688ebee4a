// Stand-in of the mobile-ads SDK's banner view: a strip at a screen position that loads after the
// profile's delay (collapsible when the request asks for it), shows and hides, records an impression
// and a paid value when it is on screen, and opens a full-screen page when a person taps it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "sdk/AdRequest.hpp"

namespace sdk {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* AdPositionName(AdPosition position);

struct AdSize {
    int width = 320;  // density-independent pixels
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize Leaderboard() { return {728, 90}; }
    // The full screen width; the height is 15 % of the screen's, from 50 to 90.
    static AdSize AnchoredAdaptiveFullWidth();
};

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);
    // The banner on screen (loaded, shown and not destroyed), or null.
    static BannerView* Visible();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool collapsible() const { return collapsible_; }
    bool visible() const { return shown_ && loaded_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    ResponseInfo GetResponseInfo() const { return response_; }

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide() { shown_ = false; }
    void Destroy();
    // A person taps the banner: its page opens over the app and closes after the profile's ad time.
    void Click();

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdError&> OnBannerAdLoadFailed;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<const AdValue&> OnAdPaid;

    BannerView(std::string unitId, AdSize size, AdPosition position);

  private:
    void Impression();

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    bool loaded_ = false;
    bool collapsible_ = false;
    bool shown_ = true;  // a banner view shows itself once loaded unless hidden
    bool destroyed_ = false;
    bool impressed_ = false;
};

}  // namespace sdk
