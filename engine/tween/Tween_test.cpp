/*
 * Drives single tweens through their life, from the first update over loops, pauses and jumps to
 * completion and kill, and checks the tweened variable and callback counters after each step. Most
 * tests use a linear tween from 0 to 10 over one second, so the expected value is ten times the
 * played time. Time moves only when a test calls Update or Frames. Setters and callbacks capture
 * locals by reference, so a tween must not be stepped after those locals are gone; the fixture's
 * reset drops leftovers between tests.
 */
#include "engine/tween/Tween.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using TweenTest = test::TweenFixture;
using test::FloatTo;

TEST_F(TweenTest, StartsOnTheNextUpdateAndReadsItsStartValueThen) {
    float x = 0;
    int starts = 0;
    float seenAtStart = -1;
    auto tween = FloatTo(x, 10, 1)->OnStart([&] {
        ++starts;
        seenAtStart = x;
    });
    // Making the tween fires nothing and reads nothing, yet it already counts as playing.
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(tween->IsPlaying());
    x = 4;  // moved after the tween was made: the tween must start from here
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(starts, 1);
    // OnStart runs after the start value is read but before the first move, so it sees 4. The same
    // update then plays half the way from 4 to 10: 4 + 6 * 0.5 = 7.
    EXPECT_FLOAT_EQ(seenAtStart, 4);
    EXPECT_NEAR(x, 7, 1e-5);  // the first update also moves it by its delta
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(x, 8.5f, 1e-5);
}

TEST_F(TweenTest, TweenMadeDuringAnUpdateStartsOnTheNextOne) {
    float x = 0, y = 0;
    TweenPtr inner;
    bool innerStarted = false;
    // The update fixes its tween count before the walk, so the inner tween, appended behind that
    // count, waits a frame. It then plays only that frame's 0.1 s, which gives y = 1.
    FloatTo(x, 1, 1)->OnStart([&] { inner = FloatTo(y, 10, 1)->OnStart([&] { innerStarted = true; }); });
    TweenManager::Update(0.1f, 0.1f);
    ASSERT_TRUE(inner);
    EXPECT_FALSE(innerStarted);
    EXPECT_EQ(y, 0);
    TweenManager::Update(0.1f, 0.1f);
    EXPECT_TRUE(innerStarted);
    EXPECT_NEAR(y, 1, 1e-5);
}

TEST_F(TweenTest, DelayCountsBeforeTheStartAndItsRestOfFramePlays) {
    float x = 0;
    int starts = 0;
    FloatTo(x, 10, 1)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    TweenManager::Update(0.3f, 0.3f);
    EXPECT_EQ(starts, 0);
    x = 2;  // still the start value: nothing was read during the delay
    TweenManager::Update(0.3f, 0.3f);
    EXPECT_EQ(starts, 1);
    // The two frames add up to 0.6 s. The delay takes 0.5 s and the remaining 0.1 s plays in the
    // same frame, from the start value 2 towards 10.
    EXPECT_NEAR(x, 2 + 8 * 0.1f, 1e-4);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    float a = 0, b = 0;
    // Uses Tween::To directly because FloatTo sets an ease itself. The first tween is made before
    // the default changes and keeps OutQuad, so a default is taken when a tween is made, not when
    // it starts.
    Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1);
    TweenManager::SetDefaultEase(Ease::Linear);
    Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(a, 0.75f, 1e-5);  // OutQuad at half time
    EXPECT_NEAR(b, 0.5f, 1e-5);
}

TEST_F(TweenTest, EaseParametersAndCustomCurvesShapeTheValue) {
    float back = 0, soft = 0, curve = 0;
    FloatTo(back, 1, 1)->SetEase(Ease::InBack, 3.0f);
    FloatTo(soft, 1, 1)->SetEase(Ease::InBack, 0.0f);
    // A custom function gets the time fraction and returns the eased fraction: 0.5 cubed is 0.125,
    // the same as InBack without overshoot.
    FloatTo(curve, 1, 1)->SetEase([](float t) { return t * t * t; });
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(back, EvaluateEase(Ease::InBack, 0.5f, 3.0f), 1e-5);
    EXPECT_LT(back, EvaluateEase(Ease::InBack, 0.5f));  // a bigger overshoot pulls back further
    EXPECT_NEAR(soft, 0.125f, 1e-5);                    // no overshoot: a plain cubic
    EXPECT_NEAR(curve, 0.125f, 1e-5);
}

TEST_F(TweenTest, TweensColoursAndVectors) {
    Color c = Color::Black();
    Vec2 p{0, 0};
    Vec3 s{1, 1, 1};
    // Each component moves by itself, alpha included: it goes from 1 to 0 and stands at 0.5
    // halfway.
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1)->SetEase(Ease::Linear);
    Tween::To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2(10, -10), 1)->SetEase(Ease::Linear);
    Tween::To([&] { return s; }, [&](Vec3 v) { s = v; }, Vec3(2, 3, 4), 1)->SetEase(Ease::Linear);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5);
    EXPECT_NEAR(c.g, 0.25f, 1e-5);
    EXPECT_NEAR(c.a, 0.5f, 1e-5);
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, -5, 1e-5);
    EXPECT_NEAR(s.z, 2.5f, 1e-5);
}

// One row of the loop table, for a tween from 0 to 10 whose single loop lasts one second.
struct LoopCase {
    LoopType type;
    // A negative count loops without end.
    int loops;
    // Seconds played, given to the manager as one single frame.
    float at;
    float expected;
    // Also the expected number of OnStepComplete calls, even when one frame crosses several loops.
    int completedLoops;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    // At 1.25 s one loop is done and a quarter of the second is played: Restart gives 2.5, Yoyo
    // runs back to 7.5, Incremental adds the finished loop for 12.5. The rows at 9 s overshoot and
    // must stop at the last loop's end, which for a Yoyo of two loops is the start value.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.5f, 5, 0},
        {LoopType::Restart, 3, 1.25f, 2.5f, 1},
        {LoopType::Restart, 3, 2.75f, 7.5f, 2},
        {LoopType::Restart, 3, 9, 10, 3},
        {LoopType::Yoyo, 3, 1.25f, 7.5f, 1},
        {LoopType::Yoyo, 3, 2.25f, 2.5f, 2},
        {LoopType::Yoyo, 3, 9, 10, 3},
        {LoopType::Yoyo, 2, 9, 0, 2},
        {LoopType::Incremental, 3, 1.25f, 12.5f, 1},
        {LoopType::Incremental, 3, 2.5f, 25, 2},
        {LoopType::Incremental, 3, 9, 30, 3},
        {LoopType::Restart, -1, 101.5f, 5, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "loop type " << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at);
        // Drops the previous row's tween before the next update, since the x it writes to has gone
        // out of scope.
        TweenManager::Reset();
        float x = 0;
        int steps = 0, completions = 0;
        auto tween = FloatTo(x, 10, 1)->SetLoops(c.loops, c.type)->SetAutoKill(false);
        tween->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completions; });
        TweenManager::Update(c.at, c.at);  // one frame: however many loops it crosses
        EXPECT_NEAR(x, c.expected, 1e-3);
        EXPECT_EQ(tween->CompletedLoops(), c.completedLoops);
        EXPECT_EQ(steps, c.completedLoops);
        // The endless row has loops = -1, which no completed count equals, so it expects no
        // completion.
        EXPECT_EQ(completions, c.completedLoops == c.loops ? 1 : 0);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsToo) {
    float x = 0;
    FloatTo(x, 10, 1, Ease::OutQuad)->SetLoops(2, LoopType::Yoyo);
    TweenManager::Update(1.25f, 1.25f);
    // A quarter into the way back the ease is read at 0.75, giving 1 - 0.25 * 0.25 = 0.9375 and x
    // = 9.375. Easing the return leg afresh would give 5.625 instead.
    EXPECT_NEAR(x, 10 * EvaluateEase(Ease::OutQuad, 0.75f), 1e-4);
}

TEST_F(TweenTest, DurationCountsLoopsButNotTheDelay) {
    struct Case {
        int loops;
        float delay;
        float withLoops;
    };
    // Three loops of 2 s make 6 s, with the 0.5 s delay left out. Zero loops counts as one, and -7
    // is as endless as -1.
    const Case cases[] = {{1, 0, 2}, {3, 0.5f, 6}, {0, 0, 2}, {-1, 0, INFINITY}, {-7, 1, INFINITY}};
    for (const auto& c : cases) {
        float x = 0;
        auto tween = FloatTo(x, 1, 2)->SetLoops(c.loops)->SetDelay(c.delay);
        EXPECT_EQ(tween->Duration(), c.withLoops) << c.loops;
        EXPECT_EQ(tween->Duration(false), 2) << c.loops;
        EXPECT_EQ(tween->Delay(), c.delay);
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        TweenManager::Reset();
        float x = 0;
        int completions = 0, kills = 0;
        auto tween = FloatTo(x, 10, 1)->OnComplete([&] { ++completions; })->OnKill([&] { ++kills; });
        TweenManager::Update(0.4f, 0.4f);
        tween->Kill(complete);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_NEAR(x, complete ? 10 : 4, 1e-4);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        // Runs well past the one second duration, so a killed tween that still moved would show in
        // x.
        Frames(3, 0.5f);
        tween->Kill(true);  // killing a dead tween does nothing
        EXPECT_NEAR(x, complete ? 10 : 4, 1e-4);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(TweenManager::TotalCount(), 0);
    }
}

TEST_F(TweenTest, CompletesAtTheEndAndAutoKills) {
    float x = 0;
    int completions = 0, kills = 0;
    auto tween = FloatTo(x, 10, 1)->OnComplete([&] { ++completions; })->OnKill([&] { ++kills; });
    TweenManager::Update(0.2f, 0.2f);
    // Complete jumps from 2 to the end value and fires OnComplete, and the auto-kill follows
    // within the same call, without another update.
    tween->Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween->IsActive());

    float y = 0;
    auto kept = FloatTo(y, 5, 1)->SetAutoKill(false)->OnComplete([&] { ++completions; });
    Frames(3, 0.5f);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_TRUE(kept->IsComplete());
    EXPECT_FALSE(kept->IsPlaying());
    kept->Complete();  // already complete: nothing fires again
    // The counter is shared with the first tween: one completion from each makes 2.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(y, 5);
}

TEST_F(TweenTest, CompleteOnAnEndlessLoopStopsAtTheEndOfTheCurrentLoop) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // Yoyo's second loop plays back, so its end state is the start value.
    const Case cases[] = {{LoopType::Restart, 2.3f, 10},
                          {LoopType::Yoyo, 1.3f, 0},
                          {LoopType::Yoyo, 2.3f, 10},
                          {LoopType::Incremental, 2.3f, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        TweenManager::Reset();
        float x = 0;
        int steps = 0, completions = 0;
        auto tween = FloatTo(x, 10, 1)->SetLoops(-1, c.type)->SetAutoKill(false);
        tween->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completions; });
        TweenManager::Update(c.at, c.at);
        // Complete finishes just the loop in progress, so one more step is expected. For
        // Incremental at 2.3 s, two loops are done and the third ends at 30.
        int loopsBefore = tween->CompletedLoops();
        tween->Complete();
        EXPECT_NEAR(x, c.expected, 1e-4);
        EXPECT_EQ(tween->CompletedLoops(), loopsBefore + 1);
        EXPECT_EQ(steps, loopsBefore + 1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween->IsActive());  // killed even though it does not auto-kill
    }
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndPlaysBack) {
    float x = 3;
    // From swaps the ends: the variable jumps to 10 and travels back to the 3 it held when From
    // was called.
    FloatTo(x, 10, 1)->From();
    EXPECT_EQ(x, 10);  // at once, before any update
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 6.5f, 1e-5);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(x, 3);

    float y = 3;
    // With true the given value is an offset, so the jump goes to 5 and not to 2.
    FloatTo(y, 2, 1)->From(true);  // from 3 + 2
    EXPECT_EQ(y, 5);
    Frames(2, 0.5f);
    EXPECT_EQ(y, 3);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartValue) {
    float x = 2;
    auto tween = FloatTo(x, 5, 1)->SetRelative();
    // The offset is added to the value read at the start, not at SetRelative: 4 + 5 = 9, where the
    // earlier value would give 7.
    x = 4;
    Frames(2, 0.5f);
    EXPECT_EQ(x, 9);
    tween->SetRelative(false);  // too late: warned, no effect
    EXPECT_TRUE(log.Contains("[Tween.SetRelative]"));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    int scaledStarts = 0;
    FloatTo(scaled, 10, 1)->OnStart([&] { ++scaledStarts; });
    FloatTo(unscaled, 10, 1)->SetUpdate(true);
    // Five frames of 0.1 s bring the unscaled tween to half time. The scaled one is still visited
    // with a delta of 0, which is enough to fire OnStart.
    for (int i = 0; i < 5; ++i) TweenManager::Update(0.0f, 0.1f);  // time scale 0
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(scaledStarts, 1);  // it started, it just has no time to move
    EXPECT_NEAR(unscaled, 5, 1e-4);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(scaled, 5, 1e-4);
    EXPECT_EQ(unscaled, 10);
}

TEST_F(TweenTest, PauseAndPlay) {
    float x = 0;
    int plays = 0;
    auto tween = FloatTo(x, 10, 1)->OnPlay([&] { ++plays; });
    TweenManager::Update(0.3f, 0.3f);
    EXPECT_EQ(plays, 1);
    tween->Pause();
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 3, 1e-4);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(TweenManager::PlayingCount(), 0);
    EXPECT_EQ(TweenManager::TotalCount(), 1);
    tween->Play();
    // OnPlay fires for the first start and again on resuming. The 0.5 s spent paused is not made
    // up: x goes on from 3 to 5.
    EXPECT_EQ(plays, 2);
    TweenManager::Update(0.2f, 0.2f);
    EXPECT_NEAR(x, 5, 1e-4);
}

TEST_F(TweenTest, PlayBackwardsRestsAtTheStartAndPlayForwardResumes) {
    float x = 0;
    int completions = 0;
    auto tween = FloatTo(x, 10, 1)->OnComplete([&] { ++completions; });
    TweenManager::Update(0.6f, 0.6f);
    tween->PlayBackwards();
    EXPECT_TRUE(tween->IsBackwards());
    TweenManager::Update(0.4f, 0.4f);
    EXPECT_NEAR(x, 2, 1e-4);
    // Only 0.2 s are left to the start, so the full second is cut off there and the tween stops
    // playing.
    TweenManager::Update(1, 1);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());  // reaching the start is not completing
    EXPECT_EQ(completions, 0);
    tween->PlayForward();
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, RewindRestartAndGoto) {
    float x = 1;
    int starts = 0;
    auto tween = FloatTo(x, 11, 2)->SetAutoKill(false)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    // The first frame is eaten by the 0.5 s delay, the second plays 0.5 s of 2: 1 + 10 * 0.25 =
    // 3.5. Elapsed leaves the delay out.
    Frames(2, 0.5f);
    EXPECT_NEAR(x, 3.5f, 1e-4);
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-5);
    EXPECT_NEAR(tween->ElapsedPercentage(), 0.25f, 1e-5);

    tween->Rewind();
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(tween->Elapsed(), 0);

    tween->Restart();
    TweenManager::Update(0.5f, 0.5f);  // the delay again
    EXPECT_EQ(x, 1);
    TweenManager::Update(1, 1);
    // A restart counts as a new start, so OnStart fires a second time once the delay has passed.
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(x, 6, 1e-4);

    // Goto sets the position within the duration and leaves the tween paused unless told to play:
    // 1 + 10 * 0.75 = 8.5.
    tween->Goto(1.5f);
    EXPECT_NEAR(x, 8.5f, 1e-4);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Goto(0.5f, true);
    EXPECT_NEAR(x, 3.5f, 1e-4);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 6, 1e-4);
    tween->Goto(5);  // past the end: complete
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(x, 11);
}

TEST_F(TweenTest, RestartWithoutDelaySkipsIt) {
    float x = 0;
    auto tween = FloatTo(x, 10, 1)->SetDelay(1)->SetAutoKill(false);
    Frames(4, 0.5f);
    EXPECT_EQ(x, 10);
    // With the one second delay repeated, the next 0.5 s would only wait and x would not reach 5.
    tween->Restart(false);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    float a = 0, b = 0, c = 0;
    TweenPtr made;
    TweenPtr tb;
    int bUpdates = 0;
    auto ta = FloatTo(a, 10, 1)->OnUpdate([&] {
        // tb is captured by reference and filled in below, before any update can run this
        // callback. Tweens update in the order they were made, so ta gets here before tb has
        // moved.
        tb->Kill();
        // The callback runs on both updates; the check keeps it from making a second tween.
        if (!made) made = FloatTo(c, 10, 1);
    });
    tb = FloatTo(b, 10, 1)->OnUpdate([&] { ++bUpdates; });
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_FALSE(tb->IsActive());
    EXPECT_EQ(b, 0);  // killed before its turn in the same pass
    EXPECT_EQ(bUpdates, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(c, 0);
    // The two are ta and the new tween; the killed tb is gone.
    EXPECT_EQ(TweenManager::TotalCount(), 2);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(c, 5, 1e-4);
    EXPECT_FALSE(ta->IsActive());
}

TEST_F(TweenTest, CallbacksMayKillEverythingIncludingThemselves) {
    std::vector<float> values(4, 0);
    int kills = 0;
    // Holds a handle to itself: only the release after its kill breaks the cycle (LeakSanitizer checks).
    auto self = FloatTo(values[0], 10, 1);
    self->OnUpdate([self] { self->Kill(); })->OnKill([&] { ++kills; });
    // By now the first tween has killed itself. This kill-all completes the two behind it before
    // their turn, which gives three OnKill calls in all, as this tween has none of its own.
    FloatTo(values[1], 10, 1)->OnComplete([&] { TweenManager::KillAll(true); });
    FloatTo(values[2], 10, 0.5f)->OnKill([&] { ++kills; });
    FloatTo(values[3], 10, 2)->OnKill([&] { ++kills; });
    TweenManager::Update(1, 1);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(values[3], 10);  // KillAll(true) completed it
    EXPECT_EQ(TweenManager::TotalCount(), 0);
    // Only the local handle is left: the manager has dropped its own, and the one captured in the
    // callback went with the release.
    EXPECT_EQ(self.use_count(), 1);
}

TEST_F(TweenTest, RestartFromItsOwnOnCompletePlaysAgain) {
    float x = 0;
    int completions = 0;
    TweenPtr tween;
    tween = FloatTo(x, 10, 1)->OnComplete([&] {
        // Restarts on the first completion only, so the second one can end in the auto-kill.
        if (++completions == 1) tween->Restart();
    });
    TweenManager::Update(1, 1);
    EXPECT_TRUE(tween->IsActive());  // the restart won over the auto-kill
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, ThrowingCallbackOrSetterIsLoggedAndTheUpdateGoesOn) {
    float a = 0, b = 0;
    FloatTo(a, 1, 1)->OnStart([] { throw std::runtime_error("boom"); });
    // A throwing callback is caught around the callback, so its tween still moves to 0.5. A
    // throwing setter breaks the step itself, so the manager abandons that tween and goes on to
    // the next.
    auto throwing =
        Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1);
    FloatTo(b, 1, 1);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_TRUE(log.Contains("a tween callback threw: boom"));
    EXPECT_TRUE(log.Contains("getter or setter threw, the tween is killed: bad setter"));
    EXPECT_FALSE(throwing->IsActive());
    EXPECT_NEAR(a, 0.5f, 1e-5);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    TweenManager::Update(0.5f, 0.5f);  // the update is not left half done
    EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, BadDataIsLoggedAndSurvived) {
    float x = 0;
    FloatTo(x, 10, -1);
    EXPECT_TRUE(log.Contains("[Tween.To] duration"));
    // The rejected duration acts as zero, so even a frame without time reaches the end.
    TweenManager::Update(0, 0);
    EXPECT_EQ(x, 10);  // no time at all: it completes on its first update

    auto broken = Tween::To<float>(
        nullptr, [](float) {}, 1.0f, 1);
    TweenManager::Update(0.1f, 0.1f);
    EXPECT_TRUE(log.Contains("needs a getter and a setter"));
    EXPECT_FALSE(broken->IsActive());

    float y = 0;
    auto tween = FloatTo(y, 1, 1)->SetDelay(-2);
    EXPECT_TRUE(log.Contains("[Tween.SetDelay]"));
    // NAN and -1 are each replaced by 0, so the tween starts but stays at 0. Only the scaled delta
    // is bad, hence two warnings.
    TweenManager::Update(NAN, 0.5f);
    TweenManager::Update(-1, 0.5f);
    EXPECT_EQ(log.Count("[TweenManager.Update] scaled delta"), 2);
    EXPECT_EQ(y, 0);
    TweenManager::Update(0.5f, 0.5f);
    // A full half second has played, so the rejected delay of -2 left no waiting time.
    EXPECT_NEAR(y, 0.5f, 1e-5);
    tween->SetLoops(3);  // after the start: warned, no effect
    EXPECT_TRUE(log.Contains("[Tween.SetLoops]"));
    EXPECT_EQ(tween->Loops(), 1);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
    std::vector<float> seen;
    Tween::Virtual(2, 4, 1, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    int calls = 0;
    auto call = Tween::DelayedCall(1, [&] { ++calls; });
    Frames(2, 0.5f);
    // Stops the test here if the count is wrong, as the lines below index both entries. The setter
    // runs once per frame: 3 at half time, then exactly 4.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 3, 1e-5);
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call->IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnRealTimeUnlessToldOtherwiseAndKillTrueCallsItNow) {
    int real = 0, scaled = 0, forced = 0;
    Tween::DelayedCall(0.5f, [&] { ++real; });
    Tween::DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    auto pending = Tween::DelayedCall(10, [&] { ++forced; });
    // One second passes on the real clock and none on the scaled one, so only the first call
    // fires, and only once. The third still has nine seconds to wait when Kill(true) runs it.
    for (int i = 0; i < 10; ++i) TweenManager::Update(0, 0.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    pending->Kill(true);
    EXPECT_EQ(forced, 1);
}

}  // namespace
}  // namespace engine
