/*
 * Drives fetches through the harness clock and checks what can be read before, at and after each
 * answer. The fixture records each callback's argument, and each test starts the platform again
 * with its own profile.
 */
#include "sdk/RemoteConfig.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::TestProfile;

namespace {
struct RemoteConfigTest : ::testing::Test {
    engine::test::Harness h;
    void SetUp() override { Platform::Start(DeviceProfile::Default()); }
    // One entry for each answered fetch, in order, so a fetch still waiting (no entry) differs
    // from one that activated nothing (false).
    std::vector<bool> answers;
    void Fetch() {
        RemoteConfig::FetchAndActivate([this](bool activated) { answers.push_back(activated); });
    }
};
}  // namespace

TEST_F(RemoteConfigTest, ValuesAppearOnlyOnceAFetchHasBeenActivated) {
    Platform::Start(
        TestProfile(R"({"analytics": {"fetchSeconds": 1}, "remoteConfig": {"MenuGamesOrder": "Market"}})"));
    EXPECT_EQ(RemoteConfig::lastFetchStatus(), LastFetchStatus::Pending);
    Fetch();
    // 0.9 seconds is short of the profile's one-second delay; the 0.2 added next makes 1.1 and
    // lets the answer run.
    h.StepSeconds(0.9f);
    EXPECT_EQ(RemoteConfig::GetValue("MenuGamesOrder"), "");
    h.StepSeconds(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(RemoteConfig::lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(RemoteConfig::GetValue("MenuGamesOrder"), "Market");
    // A key the profile does not hold reads empty even after a successful activation.
    EXPECT_EQ(RemoteConfig::GetValue("popups"), "");
    Fetch();
    h.StepSeconds(1.1f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "the same values again activate nothing new";
}

TEST_F(RemoteConfigTest, FailingFetchesReportTheProfilesStatusAndReason) {
    struct Case {
        const char* profile;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The third case fails and yet leaves Pending and None, the same pair as before any fetch;
    // only the recorded false shows that an answer came.
    const Case cases[] = {
        {R"({"analytics": {"fetchSeconds": 0, "fetchFailures": 1}})", LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {R"({"analytics": {"fetchSeconds": 0, "fetchFailures": 1, "fetchFailure": "Throttled"}})",
         LastFetchStatus::Failure, FetchFailureReason::Throttled},
        {R"({"analytics": {"fetchSeconds": 0, "fetchFailures": 1, "fetchFailure": "Pending"}})",
         LastFetchStatus::Pending, FetchFailureReason::None},
    };
    for (const auto& c : cases) {
        // Starting again sets the fetch count back to zero, so the single failure falls on the
        // first fetch of each case.
        Platform::Start(TestProfile(c.profile));
        // The fixture's list outlives the platform restart, so the last case's answer has to be
        // removed by hand.
        answers.clear();
        Fetch();
        h.Step(2);
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.profile;
        EXPECT_EQ(RemoteConfig::lastFetchStatus(), c.status) << c.profile;
        EXPECT_EQ(RemoteConfig::lastFetchFailureReason(), c.reason) << c.profile;
        Fetch();  // the second fetch of the run succeeds
        h.Step(2);
        EXPECT_EQ(RemoteConfig::lastFetchStatus(), LastFetchStatus::Success) << c.profile;
        EXPECT_EQ(RemoteConfig::lastFetchFailureReason(), FetchFailureReason::None) << c.profile;
    }
    EXPECT_STREQ(Name(LastFetchStatus::Failure), "Failure");
    EXPECT_STREQ(Name(FetchFailureReason::Throttled), "Throttled");
}
