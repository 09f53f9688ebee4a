/*
 * Drives a scripted service by hand through start, pass, fail and retry, and checks its status,
 * events, log lines and wait routines against the harness clock. The fixture puts the service and
 * a waiter on separate objects, and the service does not start until a test steps a frame. Retries
 * run on game time and waits on real time, so two tests set the time scale to 0 to tell them
 * apart.
 */
#include "services/init/InitializableSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "services/testing/ScriptedSystem.hpp"

using namespace Quenzibo;
using Quenzibo::test::ScriptedSystem;

namespace {
// Runs one wait routine and notes the real time it ended at.
struct Waiter : engine::Component {
    float endedAt = -1;
    bool ended() const { return endedAt >= 0; }
    // Takes the wait by value so that the coroutine frame owns it while suspended. When the wait
    // finishes without suspending, endedAt is set before Run returns.
    engine::Routine Wrap(engine::Routine wait) {
        co_await wait;
        endedAt = engine::Time::realtimeSinceStartup();
    }
    void Run(engine::Routine wait) { StartCoroutine(Wrap(std::move(wait))); }
};

struct InitializableSystemTest : ::testing::Test {
    engine::test::Harness h;
    ScriptedSystem* system = nullptr;
    Waiter* waiter = nullptr;
    int passes = 0, fails = 0;

    // Sets the flag inside the scene builder, before the service's start step can read it, and
    // adds the listeners before any step, so that passes and fails are counted from the first
    // attempt.
    void Build(bool initializeOnStart) {
        h.BuildScene([&] {
            system = engine::GameObject::Create("service")->AddComponent<ScriptedSystem>();
            system->_initializeOnStart = initializeOnStart;
            waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        });
        system->OnInitializationPass.Add([this] { ++passes; });
        system->OnInitializationFail.Add([this] { ++fails; });
    }
    std::vector<std::string> Lines(const std::string& fragment) const {
        std::vector<std::string> out;
        for (auto& line : h.log.Lines())
            if (line.message.find(fragment) != std::string::npos) out.push_back(line.message);
        return out;
    }
};
}  // namespace

TEST_F(InitializableSystemTest, StartsOnItsStartStepAndWritesTheProtocolLines) {
    Build(true);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::NONE);
    h.Step();
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::PENDING);
    EXPECT_EQ(system->attempts(), 1);
    EXPECT_TRUE(h.log.Contains("[ScriptedSystem.StartInitialization]"));
    system->Pass();
    EXPECT_TRUE(system->IsInitialized());
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(h.log.Contains("[ScriptedSystem.Initialize]: PASS"));
}

TEST_F(InitializableSystemTest, AServiceSetToStartOnDemandWaitsForACaller) {
    Build(false);
    h.StepSeconds(5);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::NONE);
    system->StartInitialization();
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::PENDING);
    system->StartInitialization();  // no guard: a second attempt starts
    EXPECT_EQ(system->attempts(), 2);
}

TEST_F(InitializableSystemTest, FailuresAreRetriedAfterTwoToTheMinOfCountAndSixSecondsOfGameTime) {
    Build(true);
    system->onAttempt = [](ScriptedSystem& s) { s.Fail(); };
    // The first attempt comes at about 0 s, and the delays put the later ones at 2, 6, 14, 30, 62,
    // 126 and 190 s. The run lasts 191 s, so the eighth attempt is in and a ninth, due at 254 s,
    // is not.
    h.StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(system->attempts(), 8);
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(system->attemptTimes[i + 1] - system->attemptTimes[i], expected[i], 0.02f)
            << "retry " << i;
    auto retries = Lines("RETRY");
    ASSERT_GE(retries.size(), 7u);
    const char* delays[] = {"2", "4", "8", "16", "32", "64", "64"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(retries[i],
                  std::string("[ScriptedSystem.Initialize]: RETRY after ") + delays[i] + " seconds");
    // The count goes up with each failure, not with each retry made, so eight failed attempts give
    // 8 after only seven retries.
    EXPECT_EQ(system->initializationRetryCount(), 8);
    EXPECT_EQ(fails, 8);
    EXPECT_EQ(h.log.Count("[ScriptedSystem.Initialize]: FAIL"), 8);
    for (auto& line : h.log.Lines()) {
        if (line.message == "[ScriptedSystem.Initialize]: FAIL") {
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
    }
}

TEST_F(InitializableSystemTest, TheRetryTimerStandsStillWhileGameTimeIsStopped) {
    Build(true);
    h.Step();
    system->Fail();
    // Scale 0 freezes the 2 s retry delay while 10 s of real time go by; once the scale is 1
    // again, 2.1 s are enough for the second attempt.
    engine::Time::setTimeScale(0);
    h.StepSeconds(10);
    EXPECT_EQ(system->attempts(), 1);
    engine::Time::setTimeScale(1);
    h.StepSeconds(2.1f);
    EXPECT_EQ(system->attempts(), 2);
}

// Fail counts only while the status is PENDING: the second one finds FAIL and so adds no event,
// count or retry. Pass has no such condition and turns FAIL into PASS.
TEST_F(InitializableSystemTest, ASecondFailWithoutANewAttemptIsIgnored) {
    Build(true);
    h.Step();
    system->Fail();
    system->Fail();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(system->initializationRetryCount(), 1);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::FAIL);
    EXPECT_EQ(h.log.Count("RETRY"), 1);
    system->Pass();
    system->Fail();  // not pending either
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::PASS);
}

TEST_F(InitializableSystemTest, APassWhileARetryWaitsStaysUntilTheRetryStartsANewAttempt) {
    Build(true);
    h.Step();
    system->Fail();
    h.StepSeconds(1);
    system->Pass();
    // The retry is due 2 s after the failure. The pass at 1 s does not cancel it, so the status is
    // still PASS at 1.9 s and PENDING again at 2.1 s.
    h.StepSeconds(0.9f);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::PASS);
    h.StepSeconds(0.2f);
    EXPECT_EQ(system->initializationStatus(), InitializationStatus::PENDING);
    EXPECT_EQ(system->attempts(), 2);
    EXPECT_EQ(system->initializationRetryCount(), 1) << "a pass leaves the count alone";
}

TEST_F(InitializableSystemTest, EveryPassRaisesThePassEventAgain) {
    Build(true);
    h.Step();
    system->Pass();
    system->Pass();
    EXPECT_EQ(passes, 2);
}

TEST_F(InitializableSystemTest, WaitsOnAServiceThatHasPassedEndInTheSameFrame) {
    Build(true);
    h.Step();
    system->Pass();
    const auto frame = engine::Time::frameCount();
    for (int i = 0; i < 3; ++i) {
        Waiter* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
        if (i == 0) w->Run(system->WaitToInitialize(1));
        if (i == 1) w->Run(system->WaitToInitializeOrTimeOut(engine::Time::realtimeSinceStartup(), 5, 1));
        if (i == 2) w->Run(system->WaitToPassOrFail(1));
        // No step lies between Run and this check, so the wait must have looked at the status
        // before its first suspension.
        EXPECT_TRUE(w->ended()) << "wait " << i;
    }
    EXPECT_EQ(engine::Time::frameCount(), frame);
}

TEST_F(InitializableSystemTest, WaitsCheckAgainAfterEachFullIntervalOfRealTime) {
    Build(true);
    h.Step();
    const float start = engine::Time::realtimeSinceStartup();
    waiter->Run(system->WaitToInitialize(1));
    engine::Time::setTimeScale(0);  // the checks follow real time
    h.StepSeconds(1.5f);
    // Checks fall at about 0, 1 and 2 s. The pass comes at 1.5 s, is still unseen at 1.9 s and
    // ends the wait at 2 s.
    system->Pass();
    h.StepSeconds(0.4f);
    EXPECT_FALSE(waiter->ended()) << "the pass is seen at the next check, not before";
    h.StepSeconds(0.2f);
    ASSERT_TRUE(waiter->ended());
    EXPECT_NEAR(waiter->endedAt - start, 2, 0.05f);
}

TEST_F(InitializableSystemTest, TimeOutWaitEndsAtOnceForAStartLongAgoAndAfterMaxTimeOtherwise) {
    Build(false);
    h.StepSeconds(20);
    waiter->Run(system->WaitToInitializeOrTimeOut(engine::Time::realtimeSinceStartup() - 15, 10, 1));
    EXPECT_TRUE(waiter->ended()) << "a start far in the past ends at the first check";

    auto* zero = engine::GameObject::Create("zero")->AddComponent<Waiter>();
    // Elapsed time and limit are both 0 here, so reaching the limit is enough to end the wait; it
    // need not be exceeded.
    zero->Run(system->WaitToInitializeOrTimeOut(engine::Time::realtimeSinceStartup(), 0, 1));
    EXPECT_TRUE(zero->ended()) << "a max time of 0 ends at the first check";

    auto* three = engine::GameObject::Create("three")->AddComponent<Waiter>();
    const float start = engine::Time::realtimeSinceStartup();
    three->Run(system->WaitToInitializeOrTimeOut(start, 3, 1));
    h.StepSeconds(2.9f);
    EXPECT_FALSE(three->ended());
    h.StepSeconds(0.2f);
    ASSERT_TRUE(three->ended());
    EXPECT_NEAR(three->endedAt - start, 3, 0.05f);
    // An ended wait does not mean the service passed; a caller has to ask IsInitialized
    // afterwards.
    EXPECT_FALSE(system->IsInitialized());
}

TEST_F(InitializableSystemTest, PassOrFailWaitNeverEndsForAServiceNeverStartedOrStillPending) {
    Build(false);
    waiter->Run(system->WaitToPassOrFail(1));
    h.StepSeconds(30);
    EXPECT_FALSE(waiter->ended()) << "NONE does not end it";
    system->StartInitialization();
    h.StepSeconds(30);
    EXPECT_FALSE(waiter->ended()) << "PENDING does not end it";
    system->Fail();
    // 1.1 s covers the next check but stops short of the first retry, due 2 s after the failure,
    // which would set the status back to PENDING.
    h.StepSeconds(1.1f);
    EXPECT_TRUE(waiter->ended()) << "a failure ends it, although a retry is scheduled";
}

TEST_F(InitializableSystemTest, ADestroyedServiceNeverPassesButItsTimeOutStillRuns) {
    Build(true);
    h.Step();
    auto* forever = engine::GameObject::Create("forever")->AddComponent<Waiter>();
    // Both waits run on the waiters' own objects, so destroying the service's object does not stop
    // them.
    forever->Run(system->WaitToInitialize(1));
    waiter->Run(system->WaitToInitializeOrTimeOut(engine::Time::realtimeSinceStartup(), 3, 1));
    engine::Object::Destroy(system->gameObject());
    h.StepSeconds(10);
    EXPECT_FALSE(forever->ended());
    EXPECT_TRUE(waiter->ended());
}
