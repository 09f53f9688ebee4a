/*
 * Checks which of the awaiter's two events is raised, and when, for ads that pass beforehand, pass
 * during the least wait or never pass. Setup gets remote configuration passed with the awaiter
 * switched off; each test then starts the awaiter, and the ads if it needs them, in its own order.
 * Times come from the real clock and stay at -1 for an event that was not raised.
 */
#include "services/init/MonetizationSystemAwaiter.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/testing/AdsRig.hpp"

using namespace Quenzibo;
using Quenzibo::Monetization::MonetizationSystemAwaiter;

namespace {
// Remote configuration that passes at once, the ads service (started by the test) and an awaiter that
// starts when the test switches it on; the real time of each of its two events is noted.
struct Awaiter : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::test::AdsRig ads;
    MonetizationSystemAwaiter* awaiter = nullptr;
    float allPassed = -1, timedOut = -1, began = -1;

    void SetUp() override {
        sdk::Platform::Start(
            sdk::test::TestProfile(R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0}})"));
        h.BuildScene([&] {
            auto* go = engine::GameObject::Create("Services");
            go->AddComponent<FirebaseManager>();
            ads.Add(go);
            awaiter = engine::GameObject::Create("Awaiter")->AddComponent<MonetizationSystemAwaiter>();
            // Kept off so that the steps setup runs while waiting for remote configuration do not
            // start it.
            awaiter->setEnabled(false);
            awaiter->OnAllSystemsInitialized.Add([this] { allPassed = Now(); });
            awaiter->OnTimeOut.Add([this] { timedOut = Now(); });
        });
        ASSERT_TRUE(h.StepUntil([] { return FirebaseManager::Instance()->IsInitialized(); }, 1));
    }
    static float Now() { return engine::Time::realtimeSinceStartup(); }
    void StartAds() {
        ads.ads->StartInitialization();
        ads.network->OnSDKInitializedEvent();
        ASSERT_TRUE(h.StepUntil([&] { return ads.ads->IsInitialized(); }, 2));
    }
    void StartAwaiter(float minWait) {
        // Set before enabling, because the coroutine reads the wait once, as it starts.
        awaiter->_minWaitSeconds = minWait;
        awaiter->setEnabled(true);
        began = Now();
    }
};
}  // namespace

TEST_F(Awaiter, BothServicesPassedBeforeItStartsRaiseTheEventAfterTheFirstWait) {
    StartAds();
    StartAwaiter(0);
    h.Step(2);
    EXPECT_GE(allPassed, 0);
    EXPECT_LT(allPassed - began, 0.05f);
    EXPECT_LT(timedOut, 0);
}

TEST_F(Awaiter, TheLeastWaitComesFirst) {
    StartAwaiter(2);
    // Steps the harness while the awaiter already runs, so part of the 2 s least wait is used up
    // before the next line.
    StartAds();  // passes after about a second
    h.StepSeconds(2);
    EXPECT_NEAR(allPassed - began, 2, 0.05f);
    EXPECT_LT(timedOut, 0);
}

TEST_F(Awaiter, AnAdsServiceThatNeverPassesEndsInTheTimeOut) {
    StartAwaiter(0);
    h.StepSeconds(10);
    EXPECT_GT(timedOut - began, 5) << "more than the longest wait";
    EXPECT_LT(timedOut - began, 6.05f) << "at the first check past it";
    EXPECT_LT(allPassed, 0);
}
