/*
 * Simulates a banner from load to tap, with MobileAds supplying the profile, the load errors and
 * the record of what happened. LoadAd, Show and Click queue their events on MainThreadQueue, and
 * the queued tasks keep the banner alive until they have run. Loading and showing may come in
 * either order: both call Impression, which acts once per loaded ad when the banner is visible. A
 * weak list of created banners lets Visible find the one on screen.
 */
#include "sdk/BannerView.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"

namespace sdk {
namespace {
// Holds no ownership, so a banner goes away with its last user even though it is listed here.
std::vector<std::weak_ptr<BannerView>>& Live() {
    static std::vector<std::weak_ptr<BannerView>> banners;
    return banners;
}
// 160 dpi is one pixel per unit, so 1280 pixels at 320 dpi give 640. A screen without a known dpi
// counts as 160, and fractions are cut off.
int ToDp(int pixels) {
    float density = engine::Screen::dpi() > 0 ? engine::Screen::dpi() / 160.0f : 1.0f;
    return static_cast<int>(static_cast<float>(pixels) / density);
}
template <class Fn>
void Later(const std::shared_ptr<BannerView>& banner, float seconds, Fn raise) {
    MainThreadQueue::Post(seconds, [banner, raise] { raise(*banner); });
}
}  // namespace

const char* AdPositionName(AdPosition position) {
    // Indexed by the enum's value, so the order must match AdPosition.
    static constexpr const char* kNames[] = {"top",        "bottom",      "topLeft", "topRight",
                                             "bottomLeft", "bottomRight", "center"};
    return kNames[static_cast<int>(position)];
}

AdSize AdSize::AnchoredAdaptiveFullWidth() {
    // At 160 dpi a height of 720 gives 108, held to 90; 400 gives 60; 200 gives 30, raised to 50.
    int height = std::clamp(ToDp(engine::Screen::height()) * 15 / 100, 50, 90);
    return {ToDp(engine::Screen::width()), height};
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, AdPosition position) {
    // Shared ownership is required: queueing work calls shared_from_this, which throws for a
    // banner that no shared_ptr owns.
    auto banner = std::make_shared<BannerView>(std::move(unitId), size, position);
    std::erase_if(Live(), [](auto& weak) { return weak.expired(); });
    Live().push_back(banner);
    return banner;
}

BannerView* BannerView::Visible() {
    // The first visible banner in creation order wins. The returned pointer does not own it, so it
    // is valid only while someone else holds the banner.
    for (auto& weak : Live())
        if (auto banner = weak.lock(); banner && banner->visible()) return banner.get();
    return nullptr;
}

void BannerView::LoadAd(const AdRequest& request) {
    nlohmann::ordered_json extras(request.extras);
    MobileAds::Record("request", {{"format", "banner"},
                                  {"unitId", unitId_},
                                  {"extras", extras},
                                  {"position", AdPositionName(position_)}});
    // Read now, because the request is only a reference and may be gone when the load finishes.
    bool collapsible = request.extras.contains("collapsible");
    Later(shared_from_this(), MobileAds::profile().loadSeconds, [collapsible](BannerView& banner) {
        // A banner destroyed while loading raises no events and does not use up one of the
        // configured failures.
        if (banner.destroyed_) return;
        if (auto error = MobileAds::NextLoadError(banner.unitId_)) {
            MobileAds::Record("loadFailed",
                              {{"format", "banner"}, {"unitId", banner.unitId_}, {"error", error->message}});
            // A failed reload leaves `loaded_` and the response alone, so an ad loaded earlier
            // stays visible.
            banner.OnBannerAdLoadFailed(*error);
            return;
        }
        banner.loaded_ = true;
        banner.collapsible_ = collapsible;
        // A newly loaded ad earns its own impression, so this is cleared before Impression is
        // called below.
        banner.impressed_ = false;
        banner.response_ = {MobileAds::NextResponseId(), "StandInNetworkAdapter"};
        MobileAds::Record("loaded",
                          {{"format", "banner"}, {"unitId", banner.unitId_}, {"collapsible", collapsible}});
        // Handlers run before the impression is considered, so one that calls Hide here puts it
        // off until Show.
        banner.OnBannerAdLoaded();
        banner.Impression();
    });
}

void BannerView::Show() {
    shown_ = true;
    Impression();
}

void BannerView::Destroy() {
    destroyed_ = true;
}

void BannerView::Impression() {
    if (!visible() || impressed_) return;
    // Marked before the events are queued; otherwise a Show in between would count the same ad
    // twice.
    impressed_ = true;
    const auto& p = MobileAds::profile();
    AdValue value{p.paidMicros, p.paidCurrency, AdValue::Precision::Estimated};
    Later(shared_from_this(), 0, [value](BannerView& banner) {
        banner.OnAdImpressionRecorded();
        MobileAds::Record(
            "paid", {{"format", "banner"}, {"micros", value.valueMicros}, {"currency", value.currencyCode}});
        banner.OnAdPaid(value);
    });
}

void BannerView::Click() {
    if (!visible()) return;
    MobileAds::Record("click", {{"format", "banner"}});
    auto self = shared_from_this();
    float pageSeconds = MobileAds::profile().adSeconds;
    // Handlers hear of the opening before the engine pauses, and of the closing after it resumes.
    Later(self, 0, [](BannerView& banner) {
        banner.OnAdClicked();
        banner.OnAdFullScreenContentOpened();
        engine::Engine::SetPaused(true);
    });
    Later(self, pageSeconds, [](BannerView& banner) {
        engine::Engine::SetPaused(false);
        banner.OnAdFullScreenContentClosed();
    });
}

}  // namespace sdk
