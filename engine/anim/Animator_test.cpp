/*
 * Plays small controllers on one object in a test scene and checks the states, times, events and
 * poses that result. Each test first describes its controller in c, then calls Make, which assigns
 * it and so validates it and enters the default state, and then steps frames by hand. A plain Step
 * is one frame of 1/60 s; a second argument sets the frame's length in seconds. Handlers collect
 * event and state names in lists that a test can compare or clear.
 */
#include "engine/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;
using Names = std::vector<std::string>;

namespace {
struct AnimatorTest : ::testing::Test {
    test::Harness h;
    std::shared_ptr<AnimatorController> c = std::make_shared<AnimatorController>();
    Animator* anim = nullptr;
    Names events, entered;

    void Make() {
        h.BuildScene([this] {
            anim = GameObject::Create("Bear")->AddComponent<Animator>();
            anim->setController(c);
        });
        // Added after setController, so the entry into the default state does not show up in
        // entered.
        anim->onEvent.Add([this](const std::string& e) { events.push_back(e); });
        anim->onStateEnter.Add([this](const std::string& s) { entered.push_back(s); });
    }
    std::string State() const { return anim->GetCurrentAnimatorStateInfo().name; }
    // Shares its name with the engine's Time class, yet Time::setTimeScale still compiles in the
    // tests, because name lookup before :: ignores functions.
    float Time() const { return anim->GetCurrentAnimatorStateInfo().normalizedTime; }
};
}  // namespace

TEST_F(AnimatorTest, TriggersAreUsedUpOnlyByTheTransitionThatFiresOnThem) {
    c->AddTrigger("Jump").AddTrigger("Wave").AddTrigger("Dance").AddBool("Happy");
    c->AddState("Idle", 1, true);
    c->AddState("Jump", 0.25f).AddTransition("Idle").ExitTime(1);
    c->AddState("Wave", 0.25f).AddTransition("Idle").ExitTime(1);
    c->AddState("Dance", 0.25f).AddTransition("Idle").ExitTime(1);
    c->AddTransition("Idle", "Jump").If("Jump");
    c->AddTransition("Idle", "Wave").If("Wave");
    // Two conditions on one transition, so the trigger must outlast the frames in which the bool
    // is false.
    c->AddTransition("Idle", "Dance").If("Dance").If("Happy");
    Make();
    EXPECT_EQ(State(), "Idle");

    anim->SetTrigger("Jump");
    h.Step();
    EXPECT_EQ(State(), "Jump");
    anim->SetTrigger("Wave");  // no transition out of Jump uses it: it waits
    // 18 frames: Jump lasts about 15 of them, then Idle is entered, and one frame later the
    // waiting trigger starts Wave, as at most one transition happens per frame.
    h.StepSeconds(0.3f);
    EXPECT_EQ(entered, (Names{"Jump", "Idle", "Wave"}));
    h.StepSeconds(1);
    EXPECT_EQ(State(), "Idle") << "both triggers were used up";

    anim->SetTrigger("Dance");  // the bool does not hold yet: the trigger stays set
    h.StepSeconds(0.5f);
    EXPECT_EQ(State(), "Idle");
    anim->SetBool("Happy", true);
    h.Step();
    EXPECT_EQ(State(), "Dance");
    h.StepSeconds(1);
    EXPECT_EQ(State(), "Idle");

    anim->SetTrigger("Jump");
    // No frame runs between set and reset, so the trigger is gone before a transition can see it.
    anim->ResetTrigger("Jump");
    h.Step();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirTimeAndConditions) {
    c->AddBool("Done");
    c->AddState("Hop", 0.5f).AddTransition("Cheer").ExitTime(1);
    c->AddState("Cheer", 0.25f, true).AddTransition("Rest").ExitTime(2).If("Done");
    c->AddState("Rest", 1);
    Make();
    h.Step(25);  // 0.42 s of a 0.5 s hop
    EXPECT_EQ(State(), "Hop");
    EXPECT_NEAR(Time(), 25.0f / 30, 1e-4f);
    // Frame 30 would end the hop exactly; the 31st leaves room for rounding in the summed time.
    h.Step(6);
    EXPECT_EQ(State(), "Cheer");
    h.StepSeconds(1);  // four loops: past the exit time, but the condition does not hold
    EXPECT_EQ(State(), "Cheer");
    EXPECT_GT(Time(), 3.5f);
    // Exit time 2 is measured from entry and not per loop, so at about 4 it has long passed and
    // the bool alone decides.
    anim->SetBool("Done", true);
    h.Step();
    EXPECT_EQ(State(), "Rest");
    EXPECT_EQ(entered, (Names{"Cheer", "Rest"}));
}

TEST_F(AnimatorTest, StateEventsFireOncePerPassEvenWithALargeFrameStep) {
    // Events are added out of order on purpose; they must still fire by time.
    c->AddState("Clap", 1)
        .AddEvent(1, "end")
        .AddEvent(0, "start")
        .AddEvent(0.5f, "mid")
        .AddTransition("Loop")
        .ExitTime(1);
    c->AddState("Loop", 0.5f, true).AddEvent(0.5f, "tick");
    Make();
    // One frame of 5 s takes Clap from 0 to 5. It does not loop, so each event passes once, and
    // the first step after entry includes time 0, which lets "start" fire. The surplus is not
    // carried over: Loop begins at 0.
    h.Step(1, 5);
    EXPECT_EQ(events, (Names{"start", "mid", "end"}));
    EXPECT_EQ(State(), "Loop");
    events.clear();
    h.Step(1, 0);  // a zero step still reaches time 0 of the state just entered
    EXPECT_EQ(events, Names{});
    h.Step(1, 3);  // six loops in one frame: one tick, not six
    EXPECT_EQ(events, Names{"tick"});
    // Half a loop, from 6 to 6.5: the end of a step counts, so the tick at exactly 6.5 fires now.
    // The following step starts there and must not fire it again.
    h.Step(1, 0.25f);
    EXPECT_EQ(events, (Names{"tick", "tick"}));
    h.Step(1, 0.1f);
    EXPECT_EQ(events, (Names{"tick", "tick"}));

    events.clear();
    // Play marks the state as fresh, so even a zero step fires the event at time 0.
    anim->Play("Clap");
    h.Step(1, 0);
    EXPECT_EQ(events, Names{"start"});
    h.StepSeconds(0.6f);
    EXPECT_EQ(events, (Names{"start", "mid"}));
}

TEST_F(AnimatorTest, AnEventHandlerThatSwitchesStateEndsTheStep) {
    c->AddState("A", 1).AddEvent(0.2f, "first").AddEvent(0.4f, "second");
    c->AddState("B", 1);
    Make();
    anim->onEvent.Add([this](const std::string& e) {
        if (e == "first") anim->Play("B");
    });
    // The step to 0.5 covers both events, but "first" switches to B, so "second" is dropped and B
    // has not advanced yet.
    h.Step(1, 0.5f);
    EXPECT_EQ(events, Names{"first"});
    EXPECT_EQ(State(), "B");
    EXPECT_EQ(Time(), 0);
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndMayRefuseTheirOwnState) {
    c->AddTrigger("Hurt").AddInt("Mood").AddFloat("Speed");
    c->AddState("Idle", 1, true);
    c->AddState("Run", 1, true);
    c->AddState("Cry", 1, true);
    c->AddTransition("Idle", "Run").Greater("Speed", 0.5);
    c->AddTransition("Run", "Idle").Less("Speed", 0.5);
    c->AddAnyStateTransition("Cry").If("Hurt");
    auto& sad = c->AddAnyStateTransition("Cry").Equals("Mood", -1);
    // Without this, the mood would re-enter Cry on each frame and hold its time at 0.
    sad.canTransitionToSelf = false;
    c->AddTransition("Cry", "Idle").NotEqual("Mood", -1);
    Make();
    // Makes Idle -> Run ready in the same frame as the trigger, so the test shows which one wins.
    anim->SetFloat("Speed", 1);
    anim->SetTrigger("Hurt");
    h.Step();
    EXPECT_EQ(State(), "Cry") << "any-state transitions win over the state's own";
    h.Step();
    EXPECT_EQ(State(), "Idle") << "the trigger was used up; the mood is not sad";
    h.Step();
    EXPECT_EQ(State(), "Run");
    anim->SetInteger("Mood", -1);
    // The first of the ten frames enters Cry at time 0, and the other nine advance it to 9/60.
    h.Step(10);
    EXPECT_EQ(State(), "Cry");
    EXPECT_NEAR(Time(), 10.0f / 60 - 1.0f / 60, 1e-4f) << "it stayed without restarting itself";
    EXPECT_EQ(anim->GetInteger("Mood"), -1);
    EXPECT_EQ(anim->GetFloat("Speed"), 1);
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUnscaledMode) {
    c->AddState("Walk", 1, true);
    Make();
    anim->setSpeed(2);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(Time(), 0.5f, 1e-3f);
    Time::setTimeScale(0);
    // At time scale 0 the scaled step is zero, so the time stays at 0.5; in unscaled mode the same
    // quarter second at speed 2 adds another 0.5.
    h.StepSeconds(0.25f);
    EXPECT_NEAR(Time(), 0.5f, 1e-3f);
    anim->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(Time(), 1.0f, 1e-3f);
    anim->setSpeed(-1);
    EXPECT_EQ(anim->speed(), 0);
    EXPECT_TRUE(h.log.Contains("[Animator.setSpeed]"));
}

TEST_F(AnimatorTest, DisablingRestartsFromTheDefaultStateUnlessKept) {
    c->AddBool("Happy");
    c->AddState("Idle", 1, true);
    c->AddState("Smile", 1, true);
    c->AddTransition("Idle", "Smile").If("Happy");
    Make();
    anim->SetBool("Happy", true);
    h.Step();
    EXPECT_EQ(State(), "Smile");
    anim->setEnabled(false);
    h.Step(5);
    EXPECT_EQ(Time(), 0) << "a disabled animator does not advance";
    // Enabling rebinds at once, without a frame step: the default state is back and the bool has
    // its default again.
    anim->setEnabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(anim->GetBool("Happy"));

    anim->setKeepStateOnDisable(true);
    anim->SetBool("Happy", true);
    // The first frame enters Smile and the next two advance it, hence 2/60 below. Switching the
    // whole object off and on must leave that untouched.
    h.Step(3);
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(State(), "Smile");
    EXPECT_NEAR(Time(), 2.0f / 60, 1e-4f);
}

TEST_F(AnimatorTest, BadNamesAreReportedAndAnswerSafeValues) {
    c->AddBool("Happy").AddTrigger("Jump");
    c->AddState("Idle", 0);  // a zero length would divide by zero: it becomes one second
    c->AddTransition("Idle", "Nowhere").If("Jump");
    c->AddTransition("Idle", "Idle").Greater("Happy", 0);
    // Answers the controller's spare state, so chaining on it would work although nothing is added
    // to Idle.
    c->AddTransition("Missing", "Idle");
    EXPECT_TRUE(h.log.Contains("[AnimatorController.AddState] State 'Idle' needs a positive length"));
    EXPECT_TRUE(h.log.Contains("[AnimatorController.AddTransition] No state 'Missing'"));
    // Validation runs when the controller is assigned, so the messages about transitions appear
    // only from here on.
    Make();
    EXPECT_TRUE(h.log.Contains("Idle -> Nowhere: no such destination state"));
    EXPECT_TRUE(h.log.Contains("the condition on 'Happy' does not fit its type"));
    anim->SetTrigger("Happy");
    anim->SetBool("Sad", true);
    anim->Play("Nowhere");
    EXPECT_TRUE(h.log.Contains("[Animator.SetTrigger] 'Bear': parameter 'Happy' is not a Trigger"));
    EXPECT_TRUE(h.log.Contains("[Animator.SetBool] 'Bear': parameter 'Sad' does not exist"));
    EXPECT_TRUE(h.log.Contains("[Animator.Play] 'Bear' has no state 'Nowhere'"));
    EXPECT_FALSE(anim->GetBool("Sad"));
    anim->SetTrigger("Jump");
    anim->SetBool("Happy", true);
    // Both broken transitions get their chance here. Had Idle -> Idle fired, the time would have
    // gone back to 0.
    h.StepSeconds(0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(Time(), 0.5f, 1e-3f) << "the broken transitions never fired";
}

namespace {
struct Pose {
    Vec3 position;
    float rotation;
    Vec3 scale;
};
Pose PoseOf(const Transform* t) {
    return {t->localPosition(), t->localEulerZ(), t->localScale()};
}
// Allows a small tolerance because offsets are added and taken off again in floats. The z values
// are not compared, as the animator leaves them alone.
void ExpectPose(const Pose& a, const Pose& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.position.x, b.position.x, tolerance);
    EXPECT_NEAR(a.position.y, b.position.y, tolerance);
    EXPECT_NEAR(a.rotation, b.rotation, tolerance);
    EXPECT_NEAR(a.scale.x, b.scale.x, tolerance);
    EXPECT_NEAR(a.scale.y, b.scale.y, tolerance);
}
// The limits lie far above ExpectPose's tolerance, so rounding alone does not count as movement.
bool Moved(const Pose& a, const Pose& b) {
    return std::abs(a.position.x - b.position.x) > 0.01f || std::abs(a.position.y - b.position.y) > 0.01f ||
           std::abs(a.rotation - b.rotation) > 0.5f || std::abs(a.scale.x - b.scale.x) > 0.01f;
}
}  // namespace

TEST_F(AnimatorTest, ProceduralMotionMovesTheObjectAndReturnsItToRest) {
    const std::pair<const char*, ProceduralMotion> motions[] = {
        {"bounce", ProceduralMotion::Bounce(0.5f, 2)}, {"dance", ProceduralMotion::Dance(0.3f, 12, 2)},
        {"shake", ProceduralMotion::Shake(0.2f, 5)},   {"sway", ProceduralMotion::IdleSway(6, 0.05f)},
        {"pulse", ProceduralMotion::Pulse(0.2f, 2)},   {"spin", ProceduralMotion::Spin(-2)},
    };
    for (const auto& [what, motion] : motions) {
        SCOPED_TRACE(what);
        // A new controller for each motion, since adding "Move" twice to one would leave the first
        // motion in use.
        c = std::make_shared<AnimatorController>();
        c->AddTrigger("Go");
        c->AddState("Still", 1, true);
        c->AddState("Move", 0.7f).motion = motion;
        c->AddTransition("Still", "Move").If("Go");
        c->AddTransition("Move", "Still").ExitTime(1);
        Make();
        Transform* t = anim->transform();
        // A rest pose away from the defaults shows that motions are offsets: one that wrote
        // absolute values would not return here.
        t->setLocalPosition({2, 3, 1});
        t->setLocalEulerZ(10);
        t->setLocalScale({2, 2, 1});
        const Pose rest = PoseOf(t);
        anim->SetTrigger("Go");
        bool moved = false;
        // Entering Move takes one frame and its 0.7 s about 42 more, so 50 frames end back in
        // Still. Movement is gathered over all frames, because a motion may pass through rest in
        // any single one.
        for (int i = 0; i < 50; ++i) {
            h.Step();
            moved = moved || Moved(PoseOf(t), rest);
        }
        EXPECT_TRUE(moved);
        EXPECT_EQ(State(), "Still");
        ExpectPose(PoseOf(t), rest);

        anim->SetTrigger("Go");
        // One frame to enter and nine to advance, so the outside move lands in mid-motion, at 9/42
        // of the state; five more frames bring it to a third.
        h.Step(10);
        t->setLocalPosition(t->localPosition() + Vec3{1, 0, 0});  // other code moves the object meanwhile
        h.Step(5);
        ASSERT_TRUE(Moved(PoseOf(t), {rest.position + Vec3{1, 0, 0}, rest.rotation, rest.scale}));
        anim->setEnabled(false);  // off mid-move: back to rest, keeping the other code's move
        ExpectPose(PoseOf(t), {rest.position + Vec3{1, 0, 0}, rest.rotation, rest.scale});
    }
}
