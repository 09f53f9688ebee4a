/*
 * Runs the manager against a scripted attribution SDK and a stepped clock, and checks when it
 * passes, fails and tries again. Build starts the platform from a JSON profile, creates the
 * manager in a scene, records the time of each failure event in failedAt and makes one step. The
 * tests then move time in pieces that end just before and just after an expected moment, and read
 * the status, the failure times and the log.
 */
#include "services/analytics/SingularManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace Quenzibo;

namespace {
struct SingularManagerTest : ::testing::Test {
    engine::test::Harness h;
    SingularManager* singular = nullptr;
    std::vector<float> failedAt;
    void Build(std::string_view profile) {
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        engine::Application::SetVersion("2.3.4", "com.tumblewick.test");
        h.BuildScene([&] {
            singular = engine::GameObject::Create("SingularManager")->AddComponent<SingularManager>();
        });
        singular->OnInitializationFail.Add(
            [this] { failedAt.push_back(engine::Time::realtimeSinceStartup()); });
        h.Step();
    }
};
}  // namespace

TEST_F(SingularManagerTest, SetsTheVersionAndPassesAtTheCheckAfterTheSdkIsReady) {
    Build(R"({"attribution": {"startSeconds": 2.5}})");
    EXPECT_EQ(sdk::Attribution::globalProperty("version"), "2.3.4");
    h.StepSeconds(2.9f);
    EXPECT_EQ(singular->initializationStatus(), InitializationStatus::PENDING) << "ready at 2.5, seen at 3";
    h.StepSeconds(0.2f);
    EXPECT_TRUE(singular->IsInitialized());
    EXPECT_TRUE(h.log.Contains("[SingularManager.Initialize]: PASS"));
}

TEST_F(SingularManagerTest, AnSdkThatNeverGetsReadyFailsAtTheTenSecondTestAndIsRetried) {
    Build(R"({"attribution": {"startSeconds": 0, "startFailures": -1}})");
    const float start = engine::Time::realtimeSinceStartup();
    h.StepSeconds(9.9f);
    EXPECT_TRUE(failedAt.empty());
    h.StepSeconds(0.2f);
    ASSERT_EQ(failedAt.size(), 1u);
    EXPECT_NEAR(failedAt[0] - start, 10, 0.05f);
    EXPECT_TRUE(h.log.Contains("[SingularManager.Initialize]: RETRY after 2 seconds"));
    // The clock stands near 10.1 s; 12 s more reach 22.1 s, just past the second failure at 10 + 2
    // + 10 = 22 s.
    h.StepSeconds(12);
    ASSERT_EQ(failedAt.size(), 2u);
    EXPECT_NEAR(failedAt[1] - failedAt[0], 2 + 10, 0.1f) << "the retry waits 2 s, then its own 10 s";
    EXPECT_TRUE(h.log.Contains("[SingularManager.Initialize]: RETRY after 4 seconds"));
}

TEST_F(SingularManagerTest, ARetryStartsTheSdkAgainAndCanPass) {
    Build(R"({"attribution": {"startSeconds": 1, "startFailures": 1}})");
    h.StepSeconds(10.1f);
    ASSERT_EQ(failedAt.size(), 1u);
    // The failure at 10 s, a 2 s wait and a 1 s start put readiness near 13 s; 10.1 + 3.2 = 13.3 s
    // leaves room for the check that sees it.
    h.StepSeconds(2 + 1 + 0.2f);
    EXPECT_TRUE(singular->IsInitialized());
    EXPECT_EQ(h.log.Count("[SingularManager.StartInitialization]"), 2);
}
