/*
 * Exercises MobileAds after a full Platform::Start, with time moved on by the harness. Effects are
 * read from callbacks, from the kept state and from the records written to the events file.
 */
#include "sdk/MobileAds.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::Recorded;
using sdk::test::TestProfile;

namespace {
struct MobileAdsTest : ::testing::Test {
    // The harness is a member, so the engine is up before SetUp starts the platform on it.
    engine::test::Harness h;
    void SetUp() override { Platform::Start(TestProfile(R"({"mobileAds": {"initSeconds": 1.5}})")); }
};
}  // namespace

TEST_F(MobileAdsTest, InitializationCompletesAfterTheProfilesDelayAndAStartForgetsIt) {
    int completions = 0;
    MobileAds::Initialize([&](const InitializationStatus& status) {
        ++completions;
        EXPECT_FALSE(status.adapterReady.empty());
    });
    // The profile sets a delay of 1.5 s: at 1.4 s nothing may have happened, and at 1.6 s the
    // callback must have run exactly once.
    h.StepSeconds(1.4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(MobileAds::isInitialized());
    h.StepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(MobileAds::isInitialized());
    Platform::Start(DeviceProfile::Default());
    EXPECT_FALSE(MobileAds::isInitialized());
}

TEST_F(MobileAdsTest, TheRequestConfigurationIsKeptAndRecorded) {
    RequestConfiguration config;
    config.tagForChildDirectedTreatment = RequestConfiguration::Tag::True;
    config.maxAdContentRating = RequestConfiguration::MaxAdContentRating::G;
    MobileAds::SetRequestConfiguration(config);
    EXPECT_EQ(MobileAds::requestConfiguration().tagForChildDirectedTreatment,
              RequestConfiguration::Tag::True);
    EXPECT_EQ(MobileAds::requestConfiguration().tagForUnderAgeOfConsent,
              RequestConfiguration::Tag::Unspecified);
    // The count of one shows that starting the platform leaves no record of its own in this file.
    // ASSERT stops the test here, before records[0] is read from an empty list.
    auto records = Recorded(MobileAds::kEventsFile);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["childDirected"], "true");
    EXPECT_EQ(records[0]["maxAdContentRating"], "G");
    EXPECT_EQ(records[0]["underAgeOfConsent"], "unspecified");
}

TEST_F(MobileAdsTest, TheExecutorRunsAnActionInTheNextFrameNotInTheCall) {
    int runs = 0;
    MobileAds::ExecuteInUpdate([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    h.Step();
    EXPECT_EQ(runs, 1);
    // Three more frames prove that the action is removed once it has run.
    h.Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(MobileAdsTest, TheFillRateDecidesLoadsRepeatablyForTheProfilesSeed) {
    // Restarts the platform on each call, which seeds the generator anew, so equal profiles must
    // give equal patterns. NextLoadError holds a value when the load fails, hence '0' for an error
    // and '1' for a fill. No frame is stepped, as the decision is made within the call.
    auto fills = [](const char* profile) {
        Platform::Start(TestProfile(profile));
        std::string pattern;
        for (int i = 0; i < 40; ++i) pattern += MobileAds::NextLoadError("unit") ? '0' : '1';
        return pattern;
    };
    auto half = fills(R"({"mobileAds": {"fillRate": 0.5, "seed": 7}})");
    EXPECT_EQ(half, fills(R"({"mobileAds": {"fillRate": 0.5, "seed": 7}})"));
    EXPECT_NE(half.find('0'), std::string::npos);
    EXPECT_NE(half.find('1'), std::string::npos);
    // The two ends of the range: a rate of 1 must fill all 40 loads and a rate of 0 none of them.
    EXPECT_EQ(fills(R"({"mobileAds": {"fillRate": 1}})"), std::string(40, '1'));
    EXPECT_EQ(fills(R"({"mobileAds": {"fillRate": 0}})"), std::string(40, '0'));
}
