/*
 * Passes and fails two scripted services by hand and counts how often the checker raises each of
 * its events. Setup fills the list and takes the one step that starts both attempts, so tests
 * begin with both services PENDING and the 30 s time-out running. Several then run past that
 * time-out, or change the services again, to show that no second answer follows.
 */
#include "services/init/NetworkInitializationChecker.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "services/testing/ScriptedSystem.hpp"

using namespace Quenzibo;
using Quenzibo::test::ScriptedSystem;

namespace {
struct CheckerTest : ::testing::Test {
    engine::test::Harness h;
    ScriptedSystem* a = nullptr;
    ScriptedSystem* b = nullptr;
    NetworkInitializationChecker* checker = nullptr;
    int initialized = 0, failed = 0;

    void SetUp() override {
        h.BuildScene([&] {
            a = engine::GameObject::Create("A")->AddComponent<ScriptedSystem>();
            b = engine::GameObject::Create("B")->AddComponent<ScriptedSystem>();
            checker = engine::GameObject::Create("checker")->AddComponent<NetworkInitializationChecker>();
            // Filled while the scene is built, because the checker subscribes to the listed
            // services in Awake.
            checker->networkSystems = {a, b};
            checker->timeoutSecondsToFail = 30;
        });
        checker->OnSystemsInitialized.Add([this] { ++initialized; });
        checker->OnSystemsFailed.Add([this] { ++failed; });
        h.Step();  // both attempts start
    }
};
}  // namespace

TEST_F(CheckerTest, AnnouncesItselfAndRegistersAsTheInstance) {
    EXPECT_TRUE(h.log.Contains("[NetworkInitializationChecker] Created"));
    EXPECT_EQ(NetworkInitializationChecker::Instance(), checker);
}

TEST_F(CheckerTest, RaisesInitializedOnceEverySystemHasPassed) {
    a->Pass();
    EXPECT_EQ(initialized, 0);
    b->Pass();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(h.log.Contains("[NetworkInitializationChecker] All systems pass initialization!"));
    h.StepSeconds(40);
    EXPECT_EQ(failed, 0) << "the time-out was stopped";
}

TEST_F(CheckerTest, RaisesFailedOnceEverySystemHasFailed) {
    a->Fail();
    b->Fail();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(h.log.Contains("[NetworkInitializationChecker] All systems failed to initialze!"));
    h.StepSeconds(40);
    EXPECT_EQ(failed, 1) << "the time-out was stopped";
}

TEST_F(CheckerTest, OnePassedAndOneFailedForGoodRaisesNothingNotEvenAtTheTimeOut) {
    a->Pass();
    // Makes each retry fail too, so b never passes during the 40 s and the pass of a alone keeps
    // the time-out silent.
    b->onAttempt = [](ScriptedSystem& s) { s.Fail(); };
    b->Fail();
    h.StepSeconds(40);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(h.log.Contains("at timeout"));
}

TEST_F(CheckerTest, NothingPassedAtTheTimeOutRaisesFailedAndALaterPassNoLongerCounts) {
    // 29.8 s stays short of the 30 s limit, and the 0.3 s that follow cross it at about 30.1 s.
    h.StepSeconds(29.8f);
    EXPECT_EQ(failed, 0);
    h.StepSeconds(0.3f);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(h.log.Contains("[NetworkInitializationChecker] All systems failed to initialze at timeout!"));
    a->Pass();
    b->Pass();
    EXPECT_EQ(initialized, 0) << "its pass subscriptions ended with OnSystemsFailed";
}

TEST_F(CheckerTest, AfterAllFailedRetriesThatPassRaiseNothingMore) {
    a->Fail();
    b->Fail();
    ASSERT_EQ(failed, 1);
    h.StepSeconds(2.1f);  // both retries start
    a->Pass();
    b->Pass();
    EXPECT_EQ(initialized, 0);
}

TEST_F(CheckerTest, AfterAllPassedALaterFailureRaisesNothing) {
    a->Pass();
    b->Pass();
    ASSERT_EQ(initialized, 1);
    // A failure counts only for a PENDING service, so both get a new attempt first; otherwise the
    // two Fail calls would be ignored and prove nothing.
    a->StartInitialization();
    b->StartInitialization();
    a->Fail();
    b->Fail();
    EXPECT_EQ(failed, 0);
}

TEST_F(CheckerTest, ADestroyedCheckerStopsListening) {
    engine::Object::Destroy(checker->gameObject());
    h.Step();
    // Takes the pass count of one service and the fail count of the other; the sum is 0 only when
    // both are.
    EXPECT_EQ(a->OnInitializationPass.count() + b->OnInitializationFail.count(), 0u) << "unsubscribed";
    a->Pass();
    b->Pass();
    h.StepSeconds(40);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(failed, 0);
}
