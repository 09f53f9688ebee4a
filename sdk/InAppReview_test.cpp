/*
 * Drives the review flow under small JSON profiles and checks its answers, its recorded events and
 * the app's window focus. Each test starts the platform through Review, steps time in the harness
 * and reads what the callbacks and the FocusWatch component noted.
 */
#include "sdk/InAppReview.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/ReviewSheet.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;

namespace {
// Notes each change of the app's window focus with its real time.
struct FocusWatch : engine::Component {
    // Each entry is the new focus state and the time of the change, oldest first.
    std::vector<std::pair<bool, float>> changes;
    void OnApplicationFocus(bool focused) override {
        changes.push_back({focused, engine::Time::realtimeSinceStartup()});
    }
};

struct Review {
    engine::test::Harness h;
    FocusWatch* focus = nullptr;
    // The platform starts before the scene is built, and one frame is stepped so that the watcher
    // is in place before the test begins.
    explicit Review(std::string_view profile) {
        Platform::Start(test::TestProfile(profile));
        h.BuildScene([&] { focus = engine::GameObject::Create("Watch")->AddComponent<FocusWatch>(); });
        h.Step();
    }
    // A request answered, then its launch; `ended` gets the launch's answer and its time.
    void RequestAndLaunch(std::string& launchError, float& endedAt, bool& ended) {
        // The callbacks write through references, so the caller's variables must live until the
        // flow ends. If the request fails, the assertion leaves only this lambda: no launch
        // follows and `ended` stays false.
        InAppReview::RequestReviewFlow([&](std::optional<ReviewInfo> info, std::string) {
            ASSERT_TRUE(info);
            InAppReview::LaunchReviewFlow(*info, [&](std::string error) {
                launchError = error;
                endedAt = engine::Time::realtimeSinceStartup();
                ended = true;
            });
        });
    }
};
}  // namespace

TEST(InAppReviewTest, RequestsAnswerLaterOnTheMainThreadAndFailAsTheProfileSays) {
    Review run(R"({"review": {"requestSeconds": 0.5, "requestFailures": 1}})");
    std::vector<std::string> answers;
    auto note = [&](std::optional<ReviewInfo> info, std::string error) {
        answers.push_back(info ? "flow " + std::to_string(info->request) : error);
    };
    InAppReview::RequestReviewFlow(note);
    InAppReview::RequestReviewFlow(note);
    EXPECT_TRUE(answers.empty()) << "never within the call";
    // With an answer due at 0.5 seconds, 0.45 is still too early and the further 0.1 goes past it.
    run.h.StepSeconds(0.45f);
    EXPECT_TRUE(answers.empty());
    run.h.StepSeconds(0.1f);
    // One allowed failure is spent on request 1. Numbers count failed requests too, so the first
    // flow handed out is 2.
    EXPECT_EQ(answers, (std::vector<std::string>{"review request 1 failed (device profile)", "flow 2"}));
    EXPECT_EQ(test::RecordedNames(InAppReview::kEventsFile),
              (std::vector<std::string>{"review_requested", "review_requested"}));
}

TEST(InAppReviewTest, ALaunchedFlowShowsTheSheetWhichTakesTheFocusUntilItCloses) {
    Review run(R"({"review": {"requestSeconds": 0, "launchSeconds": 0, "sheetSeconds": 2}})");
    std::string error = "none yet";
    float endedAt = -1;
    bool ended = false;
    run.RequestAndLaunch(error, endedAt, ended);
    run.h.StepSeconds(0.2f);
    ASSERT_NE(ReviewSheet::Shown(), nullptr);
    ASSERT_EQ(run.focus->changes.size(), 1u);
    EXPECT_FALSE(run.focus->changes[0].first);
    EXPECT_FALSE(ended) << "the flow lasts while the sheet is up";
    // Together with the 0.2 seconds before, this passes the sheet's 2 seconds.
    run.h.StepSeconds(2);
    EXPECT_EQ(ReviewSheet::Shown(), nullptr);
    ASSERT_TRUE(ended);
    EXPECT_EQ(error, "");
    ASSERT_EQ(run.focus->changes.size(), 2u);
    EXPECT_TRUE(run.focus->changes[1].first);
    // The focus must return no later than the launch's answer, so an app that goes on from the
    // callback already has it.
    EXPECT_LE(run.focus->changes[1].second, endedAt) << "the app has its focus back when the flow ends";
    EXPECT_EQ(test::RecordedNames(InAppReview::kEventsFile).back(), "review_sheet_shown");
}

TEST(InAppReviewTest, APersonCanCloseTheSheetAtOnce) {
    // With 30 seconds on the sheet's own timer, only the tap can close it within this test.
    Review run(R"({"review": {"requestSeconds": 0, "launchSeconds": 0, "sheetSeconds": 30}})");
    std::string error;
    float endedAt = -1;
    bool ended = false;
    run.RequestAndLaunch(error, endedAt, ended);
    run.h.StepSeconds(0.2f);
    ASSERT_TRUE(run.h.Tap("NotNow"));
    run.h.Step(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(ReviewSheet::Shown(), nullptr);
}

TEST(InAppReviewTest, WithoutASheetOrWithAFailedLaunchTheAppKeepsItsFocus) {
    for (const char* profile :
         {R"({"review": {"showsSheet": false}})", R"({"review": {"launchFailures": -1}})"}) {
        SCOPED_TRACE(profile);
        Review run(profile);
        std::string error = "none yet";
        float endedAt = -1;
        bool ended = false;
        run.RequestAndLaunch(error, endedAt, ended);
        // Neither profile sets delays, so the defaults apply: 0.3 for the request and 0.2 for the
        // launch, together 0.5 seconds.
        run.h.StepSeconds(1);
        ASSERT_TRUE(ended);
        // A sheet held back is an ordinary end with an empty error; a failed launch must give a
        // text.
        EXPECT_EQ(error.empty(), std::string(profile).find("showsSheet") != std::string::npos);
        EXPECT_TRUE(run.focus->changes.empty());
        EXPECT_EQ(ReviewSheet::Shown(), nullptr);
    }
}
