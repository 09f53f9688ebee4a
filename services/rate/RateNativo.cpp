/*
 * Runs the in-app review as one coroutine that asks for a review, launches it, and then decides
 * whether the store page must open. The SDK's callbacks and the coroutine meet in a shared Answer
 * that the coroutine polls. Focus events reach the same decision from outside through abrirUrl.
 */
#include "services/rate/RateNativo.hpp"

#include <memory>
#include <optional>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "sdk/InAppReview.hpp"

namespace Quenzibo {
namespace {
// What an answer of the review API brought; shared with its callback, which may outlive the routine.
struct Answer {
    bool arrived = false;
    std::optional<sdk::ReviewInfo> info;
    std::string error;
};
}  // namespace

void RateNativo::RateFromApp(const std::string& caller) {
    // Told before Rate(), because the review request goes out within that call.
    if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    if (auto* rate = Instance())
        rate->Rate();
    else
        engine::Log::Error("[" + caller + "] No RateNativo: no rating");
}

void RateNativo::Rate() {
    if (_androidRateRequested) return;
    StartCoroutine(ReviewRoutine());
}

engine::Routine RateNativo::ReviewRoutine() {
    // Set before the first wait, so a second Rate() in the same frame already returns early.
    _androidRateRequested = true;
    abrirUrl = true;
    auto request = std::make_shared<Answer>();
    sdk::InAppReview::RequestReviewFlow([request](std::optional<sdk::ReviewInfo> info, std::string error) {
        request->info = info;
        request->error = std::move(error);
        // Raised last, since the waiting routine reads info and error as soon as it sees this.
        request->arrived = true;
    });
    auto requested = [request] { return request->arrived; };
    co_await engine::WaitUntil(requested);
    bool failed = !request->info;
    if (!failed) {
        co_await engine::NextFrame();
        auto launch = std::make_shared<Answer>();
        sdk::InAppReview::LaunchReviewFlow(*request->info, [launch](std::string error) {
            launch->error = std::move(error);
            launch->arrived = true;
        });
        auto launched = [launch] { return launch->arrived; };
        co_await engine::WaitUntil(launched);
        failed = !launch->error.empty();
        // Both kinds of failure end up in one field, so the warning below can print either.
        if (failed) request->error = launch->error;
    }
    if (failed) {
        engine::Log::Warning("[RateNativo.Rate] " + request->error + ": the store page opens instead");
        OpenStorePage();
    } else {
        // A focus loss that comes up to a quarter of a second after the launch's answer still
        // keeps the store page shut.
        co_await engine::WaitForSeconds(0.25f);
        // Still the active window all along: no sheet was shown, so the store page is the way to rate.
        if (abrirUrl) OpenStorePage();
    }
    _androidRateRequested = false;
}

void RateNativo::OpenStorePage() {
    engine::Application::OpenURL(googlePlayStoreUrl + engine::Application::identifier());
}

void RateNativo::OnApplicationFocus(bool focused) {
    // Regaining focus does not set it back; only the next flow does.
    if (!focused) abrirUrl = false;
}

}  // namespace Quenzibo
