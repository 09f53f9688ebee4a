/*
 * Shows an ad over the app and runs it by real elapsed time. Open builds an object that outlives
 * scene changes, puts it in the shared handle and posts the pause. Update grants the reward and
 * ends the ad when its time is up, while Close can end it sooner; both go through Finish. Once the
 * handle no longer points to this overlay, Click, Update and Finish do nothing.
 */
#include "sdk/AdOverlay.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/OverlayAd.hpp"

namespace sdk {
namespace {
engine::Handle<AdOverlay>& Current() {
    static engine::Handle<AdOverlay> overlay;
    return overlay;
}
// The app's activity gives way to the ad's and comes back after it, in a later frame as on a phone.
void PostForeground(bool paused) {
    MainThreadQueue::Post(0, [paused] { engine::Engine::SetPaused(paused); });
}
}  // namespace

AdOverlay* AdOverlay::Shown() {
    return Current().get();
}

void AdOverlay::Open(std::shared_ptr<OverlayAd> ad) {
    auto* go = engine::GameObject::Create("sdk.AdOverlay");
    engine::GameObject::DontDestroyOnLoad(go);
    auto* overlay = go->AddComponent<AdOverlay>();
    overlay->ad_ = std::move(ad);
    overlay->shownAt_ = engine::Time::realtimeSinceStartup();
    Current() = overlay;
    PostForeground(true);
}

float AdOverlay::secondsShown() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup() - shownAt_);
}

bool AdOverlay::closeButtonVisible() const {
    auto t = ad_->timing();
    // A rewarded ad waits for the later of the two times: 5 and 30 seconds give 30.
    return secondsShown() >=
           (ad_->rewarded() ? std::max(t.closeButtonSeconds, t.rewardSeconds) : t.closeButtonSeconds);
}

void AdOverlay::Close() {
    if (closeButtonVisible()) Finish();
}

void AdOverlay::Click() {
    if (Current() == this) ad_->Clicked();
}

void AdOverlay::Update() {
    if (Current() != this) return;
    auto t = ad_->timing();
    // Tested before the end of the ad, so a long frame that passes both times still calls Watched
    // before Closed.
    if (ad_->rewarded() && !granted_ && secondsShown() >= t.rewardSeconds) {
        granted_ = true;
        ad_->Watched();
    }
    if (secondsShown() >= t.adSeconds) Finish();
}

void AdOverlay::Finish() {
    if (Current() != this) return;
    // Emptied before Closed is called, so code run from there finds no overlay shown and a second
    // Finish returns early.
    Current().reset();
    PostForeground(false);
    ad_->Closed();
    engine::Object::Destroy(gameObject());
}

}  // namespace sdk
