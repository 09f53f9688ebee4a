/*
 * Plays the life of a full-screen ad: a delayed load, one show through AdOverlay, and the events
 * that follow. Load posts its answer to MainThreadQueue, and Show checks the ad's state before
 * opening the overlay. The overlay then calls back into Watched, Clicked and Closed. Each step is
 * recorded at once through MobileAds, while listeners hear of it from a posted call, so no
 * listener runs inside Show.
 */
#include "sdk/FullScreenAd.hpp"

#include "sdk/AdOverlay.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"

namespace sdk {
namespace {
// The SDK raises its events from its own side a moment after the cause; a destroyed ad still
// reports what it had begun, as the SDK does.
template <class Fn>
void Later(const std::shared_ptr<FullScreenAd>& ad, Fn raise) {
    // The captured pointer keeps the ad alive until its event is raised, even if the app lets go
    // of it meanwhile.
    MainThreadQueue::Post(0, [ad, raise] { raise(*ad); });
}
}  // namespace

const char* FullScreenAd::KindName(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return "interstitial";
        case Kind::Rewarded:
            return "rewarded";
        case Kind::RewardedInterstitial:
            return "rewardedInterstitial";
        case Kind::AppOpen:
            return "appOpen";
    }
    return "";
}

FullScreenAd::FullScreenAd(Kind kind, std::string unitId, ResponseInfo response)
    : kind_(kind), unitId_(std::move(unitId)), response_(std::move(response)) {}

void FullScreenAd::Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    nlohmann::ordered_json extras(request.extras);
    MobileAds::Record("request", {{"format", KindName(kind)}, {"unitId", unitId}, {"extras", extras}});
    MainThreadQueue::Post(MobileAds::profile().loadSeconds, [kind, unitId, done = std::move(done)] {
        if (auto error = MobileAds::NextLoadError(unitId)) {
            MobileAds::Record("loadFailed",
                              {{"format", KindName(kind)}, {"unitId", unitId}, {"error", error->message}});
            done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<FullScreenAd>(
            kind, unitId, ResponseInfo{MobileAds::NextResponseId(), "StandInNetworkAdapter"});
        MobileAds::Record(
            "loaded",
            {{"format", KindName(kind)}, {"unitId", unitId}, {"responseId", ad->response_.responseId}});
        done(ad, std::nullopt);
    });
}

void FullScreenAd::Show(RewardCallback onReward) {
    // The order of the checks decides which error is reported: an ad both shown and destroyed
    // answers as reused.
    if (used_) return Fail({kErrorAdReused, "The ad has already been shown."});
    if (destroyed_) return Fail({kErrorNotReady, "The ad has been destroyed."});
    if (AdOverlay::Shown()) return Fail({kErrorAnotherAdShowing, "Another full-screen ad is showing."});
    // Set before the profile's failure is asked for, so a show that fails there still uses up the
    // ad. The refusals above come earlier, so an ad turned away because another is up can be shown
    // later.
    used_ = true;
    if (MobileAds::NextShowFails()) return Fail({kErrorNotReady, "The ad failed to show."});
    onReward_ = std::move(onReward);
    MobileAds::Record("show", {{"format", KindName(kind_)}, {"unitId", unitId_}});
    // Needs the ad to be owned by a shared_ptr, as Load makes it; otherwise shared_from_this
    // throws.
    auto self = shared_from_this();
    AdOverlay::Open(self);
    const auto& p = MobileAds::profile();
    AdValue value{p.paidMicros, p.paidCurrency, AdValue::Precision::Estimated};
    Later(self, [](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened(); });
    Later(self, [value](FullScreenAd& ad) {
        ad.OnAdImpressionRecorded();
        MobileAds::Record("paid", {{"format", KindName(ad.kind_)},
                                   {"micros", value.valueMicros},
                                   {"currency", value.currencyCode}});
        ad.OnAdPaid(value);
    });
}

OverlayAd::Timing FullScreenAd::timing() const {
    const auto& p = MobileAds::profile();
    return {p.closeButtonSeconds, p.adSeconds, p.rewardSeconds};
}

void FullScreenAd::Watched() {
    // An ad shown without a callback neither records nor grants a reward.
    if (!onReward_) return;
    Reward reward{MobileAds::profile().rewardType, MobileAds::profile().rewardAmount};
    MobileAds::Record("reward",
                      {{"format", KindName(kind_)}, {"type", reward.type}, {"amount", reward.amount}});
    // Callback and reward are copied into the task, so it does not depend on the ad still
    // existing.
    MainThreadQueue::Post(0, [callback = onReward_, reward] { callback(reward); });
}

void FullScreenAd::Clicked() {
    MobileAds::Record("click", {{"format", KindName(kind_)}});
    Later(shared_from_this(), [](FullScreenAd& ad) { ad.OnAdClicked(); });
}

void FullScreenAd::Closed() {
    MobileAds::Record("close", {{"format", KindName(kind_)}});
    Later(shared_from_this(), [](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed(); });
}

void FullScreenAd::Fail(AdError error) {
    MobileAds::Record("showFailed", {{"format", KindName(kind_)}, {"error", error.message}});
    Later(shared_from_this(), [error](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed(error); });
}

}  // namespace sdk
