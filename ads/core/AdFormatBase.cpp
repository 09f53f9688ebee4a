/*
 * Keeps one format's flags in step with its adapter. UpdateRequest starts a load, at once or
 * through the manager's queue, and the adapter answers through the callback methods, which update
 * the flags before they raise the matching public event. A load's outcome, good or bad, then moves
 * the queue on, and a failure also schedules a retry that comes back to UpdateRequest.
 */
#include "ads/core/AdFormatBase.hpp"

#include <algorithm>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Quenzibo {

AdFormatBase::AdFormatBase(AdFormat _format, AdsManager& manager) : format(_format), manager_(manager) {}

bool AdFormatBase::HasFormat() {
    auto* network = adsNetwork.get();
    return network && HasFormat(*network);
}

void AdFormatBase::UpdateRequest() {
    auto* network = adsNetwork.get();
    // These guards let a delayed retry and a direct call overlap: the second does nothing while
    // the first is outstanding.
    if (!network || showing_ || requested_ || IsLoaded(*network)) return;
    // A load the adapter cannot serve would never answer and would hold every other format's load back.
    if (!HasFormat(*network)) {
        Log(std::string(name()) + " is not offered by " + network->NetworkName() + ". Load cancelled");
        return;
    }
    engine::Log::Info(std::string("[AdFormatBase.UpdateRequest] Requested ") + name());
    // Offered before this format counts as requested, so the queue sees only the other formats.
    bool queued = manager_.TryEnqueueRequest([this] { return RunQueuedRequest(); });
    requested_ = true;
    lastTimeRequested_ = engine::Time::realtimeSinceStartup();
    if (!queued) Create(*network);
}

bool AdFormatBase::RunQueuedRequest() {
    auto* network = adsNetwork.get();
    // ClearFlags may have withdrawn the request while it waited in the queue.
    if (!requested_ || !network) return false;
    Create(*network);
    return true;
}

bool AdFormatBase::Show() {
    auto* network = adsNetwork.get();
    if (!network || !network->IsSDKInitialized()) return false;
    if (showing_) {
        Log(std::string(name()) + " already being shown. Show ad cancelled");
        return true;
    }
    if (IsLoaded(*network)) {
        // Set before the adapter is called, so that a failure reported during the call can clear
        // it and is not overwritten afterwards.
        showing_ = true;
        Show(*network);
        return true;
    }
    Log(std::string(name()) + " not loaded. Show ad cancelled");
    return false;
}

void AdFormatBase::ClearFlags() {
    showing_ = false;
    loaded_ = false;
    requested_ = false;
}

void AdFormatBase::DestroyAd() {
    if (auto* network = adsNetwork.get()) Destroy(*network);
}

engine::Routine AdFormatBase::WaitForShowEnd() {
    // The handle lets the wait notice that the service is gone; it is tested first, so showing_ is
    // not read after that.
    engine::Handle<AdsManager> service(&manager_);
    // Named first: g++ 12 destroys a capturing lambda written inside a co_await expression twice.
    auto over = [this, service] { return !service || !showing_; };
    co_await engine::WaitUntil(over);
}

void AdFormatBase::OnLoadedEvent(const AdCallbackInfo& info) {
    Log(Line("OnLoadedEvent", info));
    loaded_ = true;
    requested_ = false;
    retryDelay_ = 2;
    // Counting resumes at 1, so the first failure after a load waits 2^2 = 4 seconds, while a
    // format that has never loaded starts with 2.
    retryAttemps_ = 1;
    // Raised with the flags already updated, so a listener can show the ad right away, as the
    // banner's does.
    OnLoaded();
    manager_.AdvanceRequestQueue();
}

void AdFormatBase::OnLoadFailedEvent(const AdCallbackInfo& info) {
    ++retryAttemps_;
    // Failures from the start wait 2, 4, 8, 16, 32 and 64 seconds; the cap at 6 holds the delay at
    // 64 from then on.
    retryDelay_ = static_cast<float>(1 << std::min(retryAttemps_, 6));
    Log(Line("OnLoadFailedEvent", info) + "\nNext load attempt in " +
        std::to_string(static_cast<int>(retryDelay_)) + " seconds...");
    loaded_ = false;
    requested_ = false;
    // A network that reports a failed show as a failed load: the show is over all the same.
    if (showing_) EndShowWithoutClose();
    OnLoadFailed();
    manager_.AdvanceRequestQueue();
    manager_.StartCoroutine(RetryLoad(retryDelay_));
}

engine::Routine AdFormatBase::RetryLoad(float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    UpdateRequest();
}

void AdFormatBase::OnShowEvent(const AdCallbackInfo& info) {
    Log(Line("OnShowEvent", info));
    manager_.SetAppPausedInternally();
    showing_ = true;
    loaded_ = false;
    OnShown();
}

void AdFormatBase::OnShowFailedEvent(const AdCallbackInfo& info) {
    Log(Line("OnShowFailedEvent", info));
    EndShowWithoutClose();
}

void AdFormatBase::EndShowWithoutClose() {
    // Cleared before the event, since UpdateRequest refuses while it is set and a listener may ask
    // for the next ad.
    showing_ = false;
    loaded_ = false;
    OnShowFailed();
}

void AdFormatBase::OnImpressionEvent(const AdCallbackInfo& info) {
    Log(Line("OnImpressionEvent", info));
    OnImpression();
}

void AdFormatBase::OnClosedEvent(const AdCallbackInfo& info) {
    Log(Line("OnClosedEvent", info));
    // This also ends WaitForShowEnd. No new load is requested here; that is left to listeners and
    // other callers of UpdateRequest.
    showing_ = false;
    OnClosed();
}

void AdFormatBase::OnClickEvent(const AdCallbackInfo& info) {
    Log(Line("OnClickEvent", info));
    manager_.SetAppPausedInternally();
    OnClicked();
}

std::string AdFormatBase::Line(const char* callback, const AdCallbackInfo& info) const {
    std::string line = "[";
    line += name();
    line += '.';
    line += callback;
    line += ']';
    return line + info.Display();
}

void AdFormatBase::Log(const std::string& text) const {
    manager_.Log(text, format, true);
}

void AdFormatBase::EarnReward(const AdCallbackInfo& info, const AdReward& reward) {
    Log(Line("OnRewardEarnedEvent", info));
    manager_.CallRewardedEarnedEvent(reward);
}

}  // namespace Quenzibo
