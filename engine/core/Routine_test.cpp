/*
 * Starts small routines on components in a harness-built scene and steps frames to see when each
 * one goes on. The routines leave marks in a trace or record times, which the tests compare with
 * the expected order, the scheduler's count of live routines and the captured log. Whatever
 * happens before the first Step comes from StartCoroutine itself.
 */
#include "engine/core/Routine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> trace;
    // Filled by the test from StartCoroutine's result; StopsItself reads it one frame later.
    Coroutine self;
    bool flag = false;

    Routine Child() {
        trace.push_back("child-start");
        co_await NextFrame();
        trace.push_back("child-end");
    }
    Routine Parent() {
        trace.push_back("parent-start");
        co_await Child();
        trace.push_back("parent-after-child@" + std::to_string(Time::frameCount()));
    }
    Routine WaitsOnFlag() {
        // The capture is a plain pointer that owns nothing, so the lambda can stand inside the
        // co_await.
        co_await WaitUntil([this] { return flag; });
        trace.push_back("flag");
    }
    Routine StopsItself() {
        co_await NextFrame();  // the handle exists only once StartCoroutine has returned
        trace.push_back("a");
        StopCoroutine(self);
        trace.push_back("b");  // the current step still finishes
        co_await NextFrame();
        trace.push_back("never");
    }
    // Has no end of its own, so it stops only when something outside ends it.
    Routine Ticker() {
        for (;;) {
            co_await NextFrame();
            trace.push_back("tick");
        }
    }
    Routine Throws() {
        // Moves the throw out of the StartCoroutine call and into a later frame's step.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

struct RoutineTest : ::testing::Test {
    test::Harness h;
    Runner* runner = nullptr;
    void SetUp() override {
        h.BuildScene([&] { runner = GameObject::Create("runner")->AddComponent<Runner>(); });
    }
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndNestedResumesParentInSameFrame) {
    runner->StartCoroutine(runner->Parent());
    // Parent ran into Child, and Child up to its NextFrame, without a single Step.
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"parent-start", "child-start"}));
    auto frame = Time::frameCount();
    h.Step();
    ASSERT_EQ(runner->trace.size(), 4u);
    EXPECT_EQ(runner->trace[2], "child-end");
    // Child's end hands control straight to Parent, so the number is frame + 1; a trip back
    // through the scheduler would make it later.
    EXPECT_EQ(runner->trace[3], "parent-after-child@" + std::to_string(frame + 1));
}

TEST_F(RoutineTest, WaitUntilWhosePredicateAlreadyHoldsGoesOnAtOnce) {
    runner->flag = true;
    runner->StartCoroutine(runner->WaitsOnFlag());
    // The awaiter reports ready, so the routine does not suspend and the mark is there with no
    // Step.
    EXPECT_EQ(runner->trace, std::vector<std::string>{"flag"});

    runner->trace.clear();
    runner->flag = false;
    runner->StartCoroutine(runner->WaitsOnFlag());
    h.Step(3);
    EXPECT_TRUE(runner->trace.empty());
    runner->flag = true;
    h.Step();
    EXPECT_EQ(runner->trace, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, StoppingFromInsideFinishesTheCurrentStepOnly) {
    runner->self = runner->StartCoroutine(runner->StopsItself());
    // The first step leaves "a" and "b"; the further ones would bring out "never" if the stop had
    // not held.
    h.Step(3);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(World::Get().scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, EndsWithDeactivationAndDestructionButNotWithTheEnabledSwitch) {
    runner->StartCoroutine(runner->Ticker());
    runner->setEnabled(false);
    h.Step(2);
    // Two steps gave two ticks although the component is disabled.
    EXPECT_EQ(runner->trace.size(), 2u);

    runner->gameObject()->SetActive(false);
    h.Step(2);
    // Still two: deactivating the game object ended the routine, where disabling the component had
    // not.
    EXPECT_EQ(runner->trace.size(), 2u);
    EXPECT_EQ(World::Get().scheduler().RoutineCount(), 0u);

    runner->gameObject()->SetActive(true);
    // Reactivating does not bring the old routine back, so a new one is started for the
    // destruction check.
    EXPECT_FALSE(runner->StartCoroutine(runner->Ticker()) == Coroutine{});
    Object::Destroy(runner->gameObject());
    // Destruction comes at the end of a frame, so only the count after the steps is checked, not
    // the ticks.
    h.Step(3);
    EXPECT_EQ(World::Get().scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Ticker()));
    EXPECT_TRUE(h.log.Contains("inactive"));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndTheRoutineEnds) {
    runner->StartCoroutine(runner->Throws());
    h.Step(2);
    EXPECT_TRUE(h.log.Contains("boom"));
    EXPECT_EQ(World::Get().scheduler().RoutineCount(), 0u);
}

namespace {
struct Timed : Component {
    // Negative means the wait has not ended; the case at scale 0 relies on this.
    float scaledAt = -1, realAt = -1;
    Routine Scaled() {
        co_await WaitForSeconds(1);
        // Both routines record real time, so the length of the scaled wait can be read on the same
        // clock.
        scaledAt = Time::realtimeSinceStartup();
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(1);
        realAt = Time::realtimeSinceStartup();
    }
};
}  // namespace

TEST(RoutineTime, RealAndScaledWaitsDifferUnderTheTimeScale) {
    struct Case {
        float scale;
        float scaledEndsNear;  // < 0: never within the run
    };
    // One second of game time takes 1 / scale real seconds: 1 at scale 1, 2 at scale 0.5, and no
    // end at scale 0. The run of 3 seconds leaves room for the slowest wait that does end.
    for (Case c : {Case{1, 1}, Case{0.5f, 2}, Case{0, -1}}) {
        // The expected times are absolute, so each case needs a new harness whose clock starts
        // near 0.
        test::Harness h;
        Timed* t = nullptr;
        h.BuildScene([&] { t = GameObject::Create("t")->AddComponent<Timed>(); });
        Time::setTimeScale(c.scale);
        t->StartCoroutine(t->Scaled());
        t->StartCoroutine(t->Real());
        h.StepSeconds(3);
        EXPECT_NEAR(t->realAt, 1, 0.05f) << "scale " << c.scale;
        if (c.scaledEndsNear < 0)
            EXPECT_LT(t->scaledAt, 0) << "scale " << c.scale;
        else
            EXPECT_NEAR(t->scaledAt, c.scaledEndsNear, 0.05f) << "scale " << c.scale;
    }
}

TEST(RoutineTime, DelayedCallsFollowScaledTimeAndCanBeCancelled) {
    test::Harness h;
    Timed* t = nullptr;
    h.BuildScene([&] { t = GameObject::Create("t")->AddComponent<Timed>(); });
    int fired = 0, cancelled = 0;
    t->Invoke("Fire", 0.5f, [&] { ++fired; });
    t->Invoke("Cancel", 0.5f, [&] { ++cancelled; });
    EXPECT_TRUE(t->IsInvoking("Cancel"));
    t->CancelInvoke("Cancel");
    Time::setTimeScale(0);
    h.StepSeconds(1);
    // A second of stepping at scale 0 adds no game time, so the 0.5 second delay is still pending.
    EXPECT_EQ(fired, 0);
    Time::setTimeScale(1);
    h.StepSeconds(1);
    // Exactly one call after a full second: the delay of 0.5 does not repeat.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}
