// Stand-in of the store's in-app review API: a review flow is requested and then launched, each
// answering on the main thread after the profile's delay, either may fail as the profile says, and a
// launched flow shows the review sheet over the app (which loses its window focus meanwhile) unless the
// profile says the store's quota lets no sheet show. Requests and sheets are recorded in review.jsonl.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace sdk {

// The review flow a request hands out for one launch.
struct ReviewInfo {
    int request = 0;
};

// The profile's "review" section.
struct ReviewProfile {
    float requestSeconds = 0.3f;
    int requestFailures = 0;  // the first N requests fail, -1 all of them
    float launchSeconds = 0.2f;
    int launchFailures = 0;
    bool showsSheet = true;
    float sheetSeconds = 3;  // the sheet closes itself then, unless a person closes it first
};

class InAppReview {
  public:
    static constexpr const char* kEventsFile = "review.jsonl";

    // `done` gets the flow, or none and the error's text.
    static void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, std::string error)> done);
    // `done` gets an empty text once the flow is over (sheet closed, or no sheet), or the error's text.
    static void LaunchReviewFlow(const ReviewInfo& info, std::function<void(std::string error)> done);

    static ReviewProfile profile();
    // Forgets every request (the platform calls this when it starts).
    static void Reset();
};

}  // namespace sdk
