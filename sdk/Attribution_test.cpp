/*
 * Covers the start of the SDK, its properties, its recorded lines and its privacy switches, each
 * in a test of its own. Simulated time decides when a start finishes, and the file is read back as
 * parsed JSON lines. Starting the platform a second time within a test stands for the next run of
 * the app.
 */
#include "sdk/Attribution.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::Recorded;
using sdk::test::TestProfile;

namespace {
struct AttributionTest : ::testing::Test {
    engine::test::Harness h;
    void SetUp() override { Platform::Start(DeviceProfile::Default()); }
};
}  // namespace

TEST_F(AttributionTest, StartReportsTheSdkInitialisedAfterTheProfilesDelay) {
    Platform::Start(TestProfile(R"({"attribution": {"startSeconds": 3}})"));
    Attribution::Start();
    // The two steps surround the configured 3 s: still waiting at 2.9 s, finished at 3.1 s.
    h.StepSeconds(2.9f);
    EXPECT_FALSE(Attribution::IsInitialized());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(Attribution::IsInitialized());
}

TEST_F(AttributionTest, FailingStartsNeverReportTheSdkInitialised) {
    Platform::Start(TestProfile(R"({"attribution": {"startSeconds": 0, "startFailures": 2}})"));
    Attribution::Start();
    Attribution::Start();
    // The delay is zero, so thirty seconds without a result shows that the failed starts never
    // finish, rather than finish late.
    h.StepSeconds(30);
    EXPECT_FALSE(Attribution::IsInitialized());
    // The third attempt is the first beyond the two configured failures, and a later success is
    // not held back by them.
    Attribution::Start();
    h.Step(2);
    EXPECT_TRUE(Attribution::IsInitialized());

    // A negative count has no last failure, so even the tenth attempt stays unfinished.
    Platform::Start(TestProfile(R"({"attribution": {"startSeconds": 0, "startFailures": -1}})"));
    for (int i = 0; i < 10; ++i) Attribution::Start();
    h.StepSeconds(5);
    EXPECT_FALSE(Attribution::IsInitialized());
}

TEST_F(AttributionTest, GlobalPropertiesKeepTheFirstValueUnlessOverridden) {
    Attribution::SetGlobalProperty("version", "1.0", false);
    // Without permission to override, the second value is dropped silently and "1.0" remains.
    Attribution::SetGlobalProperty("version", "1.1", false);
    EXPECT_EQ(Attribution::globalProperty("version"), "1.0");
    Attribution::SetGlobalProperty("version", "1.2", true);
    EXPECT_EQ(Attribution::globalProperty("version"), "1.2");
    EXPECT_FALSE(Attribution::globalProperty("build"));
}

TEST_F(AttributionTest, EventsAndRevenueRecordsAreLinesOfTheAttributionFile) {
    Attribution::Event("ANR", {{"count", std::string("2")}});
    Attribution::Event("popup_rate_shown");
    // Sets one optional text, the unit id, and leaves the other six empty to check that those are
    // omitted.
    AdRevenueRecord record;
    record.platform = "Admob";
    record.currency = "USD";
    record.revenue = 0.0042;
    record.unitId = "unit-7";
    Attribution::AdRevenue(record);
    auto lines = Recorded(Attribution::kEventsFile);
    // Events and revenue share one file in call order, so the revenue record is the third line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "ANR");
    EXPECT_EQ(lines[0]["parameters"]["count"], "2");
    EXPECT_EQ(lines[1]["name"], "popup_rate_shown");
    EXPECT_TRUE(lines[1]["parameters"].empty());
    // The revenue line is read through its own object, since its fields do not sit under
    // "parameters" as those of an event do.
    const auto& revenue = lines[2]["revenue"];
    EXPECT_EQ(revenue["platform"], "Admob");
    EXPECT_EQ(revenue["currency"], "USD");
    EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.0042);
    EXPECT_EQ(revenue["unit_id"], "unit-7");
    EXPECT_FALSE(revenue.contains("network_name")) << "empty optional texts are left out";
    EXPECT_TRUE(lines[2].contains("time"));
}

TEST_F(AttributionTest, PrivacySwitchesAreKeptUntilTheNextRun) {
    EXPECT_FALSE(Attribution::dataSharingLimited());
    Attribution::LimitDataSharing(true);
    Attribution::TrackingOptIn();
    EXPECT_TRUE(Attribution::dataSharingLimited());
    EXPECT_TRUE(Attribution::trackingOptedIn());
    // The switches last for one run, so an app has to set them again after the platform starts.
    Platform::Start(DeviceProfile::Default());
    EXPECT_FALSE(Attribution::dataSharingLimited());
    EXPECT_FALSE(Attribution::trackingOptedIn());
}
