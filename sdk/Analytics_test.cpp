/*
 * Checks the analytics calls by moving simulated time forward and reading back the answers, the
 * lines of the events file and the stored consent. SetUp starts the platform with the default
 * profile; a test that needs other behaviour starts it again with its own JSON, which also clears
 * what the calls before it left behind. Dependency answers come through a callback while the
 * harness steps, so the expectations on them follow a step.
 */
#include "sdk/Analytics.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::Recorded;
using sdk::test::RecordedNames;
using sdk::test::TestProfile;

namespace {
struct AnalyticsTest : ::testing::Test {
    engine::test::Harness h;
    void SetUp() override { Platform::Start(DeviceProfile::Default()); }
    std::vector<DependencyStatus> answers;
    // Appends the answer on arrival, so `answers` shows both how many checks have been answered
    // and in what order.
    void Check() {
        Analytics::CheckAndFixDependencies([this](DependencyStatus s) { answers.push_back(s); });
    }
};
}  // namespace

TEST_F(AnalyticsTest, DependencyCheckAnswersAfterTheProfilesDelayAndFailsAsOftenAsItSays) {
    Platform::Start(TestProfile(R"({"analytics": {"dependencySeconds": 2, "dependencyFailures": 2}})"));
    Check();
    // 1.9 s is just short of the profile's 2 s; the next 0.2 s makes 2.1 s and lets the answer in.
    h.StepSeconds(1.9f);
    EXPECT_TRUE(answers.empty());
    h.StepSeconds(0.2f);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Unavailable});
    // Two checks can wait at once. They are numbers two and three of this run, so with two
    // failures configured the first of them still fails and the second succeeds.
    Check();
    Check();
    h.StepSeconds(2.1f);
    EXPECT_EQ(answers,
              (std::vector<DependencyStatus>{DependencyStatus::Unavailable, DependencyStatus::Unavailable,
                                             DependencyStatus::Available}));
}

TEST_F(AnalyticsTest, EveryCheckFailsWithMinusOneAndASessionStartsOnlyOnceTheSdkIsUsable) {
    Platform::Start(TestProfile(R"({"analytics": {"dependencySeconds": 0, "dependencyFailures": -1}})"));
    for (int i = 0; i < 5; ++i) Check();
    h.Step(2);
    EXPECT_EQ(answers, std::vector<DependencyStatus>(5, DependencyStatus::Unavailable));
    EXPECT_TRUE(RecordedNames(Analytics::kEventsFile).empty());

    // Starting again forgets the five failed checks, and this profile asks for no failures. Both
    // checks then succeed, yet the session may be logged once only.
    Platform::Start(TestProfile(R"({"analytics": {"dependencySeconds": 0}})"));
    Check();
    Check();
    h.Step(2);
    EXPECT_EQ(RecordedNames(Analytics::kEventsFile), std::vector<std::string>{"session_start"});
}

TEST_F(AnalyticsTest, EachEventIsOneLineWithItsParametersInOrderTheirKindsAndTheTime) {
    h.StepSeconds(1.25f);
    // The C++ type of a value picks its kind in the file: text, double or 64-bit integer.
    Analytics::LogEvent(
        "end_round",
        {{"game_name", std::string("Market")}, {"time_played", 12.5}, {"round", std::int64_t{3}}});
    Analytics::LogEvent("popup_rate_shown");
    auto lines = Recorded(Analytics::kEventsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "end_round");
    EXPECT_EQ(lines[0]["parameters"]["game_name"], "Market");
    // The kind is tested apart from the value because nlohmann's comparison treats 3 and 3.0 as
    // equal.
    EXPECT_TRUE(lines[0]["parameters"]["time_played"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[0]["parameters"]["time_played"].get<double>(), 12.5);
    EXPECT_TRUE(lines[0]["parameters"]["round"].is_number_integer());
    EXPECT_EQ(lines[0]["parameters"]["round"], 3);
    EXPECT_NEAR(lines[0]["time"].get<double>(), 1.25, 0.02);
    EXPECT_EQ(lines[1]["name"], "popup_rate_shown");
    EXPECT_TRUE(lines[1]["parameters"].empty());

    // Order is judged on the raw line, by where the two names first appear, so it does not depend
    // on how a parsed object arranges its keys.
    auto raw = engine::Files::ReadText(engine::Files::Join(h.dataDir(), Analytics::kEventsFile));
    ASSERT_TRUE(raw);
    EXPECT_LT(raw->find("game_name"), raw->find("time_played"))
        << "parameters keep the order they were sent in";
}

TEST_F(AnalyticsTest, ConsentSettingsAreKeptPerTypeAndEveryCallIsRecorded) {
    // This asks whether the optional is empty, which differs from a stored Denied.
    EXPECT_FALSE(Analytics::consent(ConsentType::AdStorage));
    Analytics::SetConsent({{ConsentType::AdStorage, ConsentStatus::Granted}});
    // Replaces one type and adds another. The two calls carry three entries in total, but the
    // record counts calls, hence 2 below.
    Analytics::SetConsent({{ConsentType::AdStorage, ConsentStatus::Denied},
                           {ConsentType::AnalyticsStorage, ConsentStatus::Granted}});
    EXPECT_EQ(Analytics::consent(ConsentType::AdStorage), ConsentStatus::Denied);
    EXPECT_EQ(Analytics::consent(ConsentType::AnalyticsStorage), ConsentStatus::Granted);
    EXPECT_EQ(Analytics::consentCalls().size(), 2u);
    EXPECT_TRUE(h.log.Contains("[Analytics.SetConsent] ad_storage: denied"));
    Platform::Start(DeviceProfile::Default());
    EXPECT_FALSE(Analytics::consent(ConsentType::AdStorage));
    EXPECT_TRUE(Analytics::consentCalls().empty());
}
