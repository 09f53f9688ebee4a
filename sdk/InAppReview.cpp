/*
 * Answers review requests and launches through delayed posts to the main thread queue, with
 * delays, failures and the sheet ruled by the device profile. A request's number travels in its
 * ReviewInfo to the launch, which uses it in its error text and event record. Requests and
 * launches are counted apart, and Reset sets both counts back to zero.
 */
#include "sdk/InAppReview.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/EventRecorder.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/Platform.hpp"
#include "sdk/ReviewSheet.hpp"

namespace sdk {
namespace {
struct State {
    int requests = 0;
    int launches = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

// Reads the section anew on each call; a missing section or key keeps the default. Negative times
// become 0, but failure counts are not clamped because -1 means all.
ReviewProfile InAppReview::profile() {
    ReviewProfile p;
    const auto& document = Platform::profile().document;
    auto it = document.find("review");
    if (it == document.end()) return p;
    p.requestSeconds = std::max(0.0f, engine::JsonValue(*it, "requestSeconds", p.requestSeconds));
    p.requestFailures = engine::JsonValue(*it, "requestFailures", p.requestFailures);
    p.launchSeconds = std::max(0.0f, engine::JsonValue(*it, "launchSeconds", p.launchSeconds));
    p.launchFailures = engine::JsonValue(*it, "launchFailures", p.launchFailures);
    p.showsSheet = engine::JsonValue(*it, "showsSheet", p.showsSheet);
    p.sheetSeconds = std::max(0.0f, engine::JsonValue(*it, "sheetSeconds", p.sheetSeconds));
    return p;
}

void InAppReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string)> done) {
    auto p = profile();
    int request = ++S().requests;
    // Decided at the call, so failures follow the order of the calls and not the order of the
    // answers.
    bool fails = AttemptFails(request, p.requestFailures);
    EventRecorder::Append(kEventsFile, "review_requested", {{"request", std::int64_t{request}}});
    MainThreadQueue::Post(p.requestSeconds, [done = std::move(done), request, fails] {
        if (fails)
            done(std::nullopt, "review request " + std::to_string(request) + " failed (device profile)");
        else
            done(ReviewInfo{request}, "");
    });
}

void InAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::string)> done) {
    auto p = profile();
    bool fails = AttemptFails(++S().launches, p.launchFailures);
    // The lambda is mutable so that `done` can be moved on to the sheet.
    MainThreadQueue::Post(p.launchSeconds, [done = std::move(done), info, fails, p]() mutable {
        if (fails) {
            done("review launch for request " + std::to_string(info.request) + " failed (device profile)");
            return;
        }
        // A launch while a sheet is already up also ends with an empty text, so the caller cannot
        // tell it from a sheet that was shown and closed.
        if (!p.showsSheet || ReviewSheet::Shown()) {
            engine::Log::Info("[InAppReview] The store shows no review sheet now");
            done("");
            return;
        }
        EventRecorder::Append(kEventsFile, "review_sheet_shown", {{"request", std::int64_t{info.request}}});
        // From here the sheet owns the callback, and the flow lasts until it calls it.
        ReviewSheet::Open(p.sheetSeconds, std::move(done));
    });
}

void InAppReview::Reset() {
    S() = State{};
}

}  // namespace sdk
