/*
 * Drives sequences through the shared tween manager in hand-fed time steps and checks the values,
 * callback counts and lifetimes that result. Most tests lay out tweens on local floats, advance
 * with TweenManager::Update and compare against positions worked out by hand on the timeline.
 * Steps are chosen to land on item boundaries, to fall between them or to jump far past the end,
 * because these take different routes through loops and callbacks. The tweens write straight into
 * the test's variables, so those must live for as long as the tweens play. Later tests cover
 * jumps, early endings, lost targets and edits that are refused.
 */
#include "engine/tween/Sequence.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using SequenceTest = test::TweenFixture;
using test::FloatTo;

// Shared fixture for the layout tests. The tweens write to its members and the callback captures
// `this`, so an instance must stay where it was built, neither copied nor moved, while its
// sequence can still play.
struct Timeline {
    float x = 0, y = 0, z = 0, w = 0;
    int callbacks = 0;
    // Lies outside the 0 to 20 that x covers, so a callback that never ran cannot be mistaken for
    // one that read x.
    float xAtCallback = -1;
    SequencePtr sequence = Sequence::Create();

    // x: 0→10 over [0,1] then on to 20 over [1.5,2.5]; y: [0,0.5]; z: [0.25,0.75]; w: [0.25,0.5];
    // a callback at 1.5, after an interval.
    Timeline() {
        sequence->Append(FloatTo(x, 10, 1));
        // Join takes the start of the last item added, here 0, so y does not lengthen the
        // timeline: it ends at 0.5, before x does at 1.
        sequence->Join(FloatTo(y, 5, 0.5f));
        sequence->AppendInterval(0.5f);
        // Sits at 1.5 together with the second x tween, but is added first, and items with equal
        // start times keep their order of adding. It therefore sees x at 10.
        sequence->AppendCallback([this] {
            ++callbacks;
            xAtCallback = x;
        });
        // Insert makes z the last item added, so the Join below starts w at 0.25. Neither moves
        // the end, which stays at 1.5 for the final Append.
        sequence->Insert(0.25f, FloatTo(z, 1, 0.5f));
        sequence->Join(FloatTo(w, 1, 0.25f));
        sequence->Append(FloatTo(x, 20, 1));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutOneTimeline) {
    Timeline t;
    // 1 for the first x tween, 0.5 for the interval and 1 for the second x tween; y, z and w
    // overlap these and add nothing.
    EXPECT_FLOAT_EQ(t.sequence->Duration(), 2.5f);
    struct Sample {
        float time, x, y, z, w;
        int callbacks;
    };
    // Times are absolute. At 0.25 z and w have only just begun and are still 0; at 0.5 z is
    // halfway through its half second while w has finished. The rows at 1.25 and 1.5 show x
    // resting at 10 and the callback firing exactly on its time.
    const Sample samples[] = {
        {0.25f, 2.5f, 2.5f, 0, 0, 0}, {0.5f, 5, 5, 0.5f, 1, 0}, {1.0f, 10, 5, 1, 1, 0},
        {1.25f, 10, 5, 1, 1, 0},      {1.5f, 10, 5, 1, 1, 1},   {2.0f, 15, 5, 1, 1, 1},
        {2.5f, 20, 5, 1, 1, 1},
    };
    float now = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.time);
        // Update takes a step rather than a time, hence the difference from the previous sample.
        TweenManager::Update(s.time - now, s.time - now);
        now = s.time;
        EXPECT_NEAR(t.x, s.x, 1e-4);
        EXPECT_NEAR(t.y, s.y, 1e-4);
        EXPECT_NEAR(t.z, s.z, 1e-4);
        EXPECT_NEAR(t.w, s.w, 1e-4);
        EXPECT_EQ(t.callbacks, s.callbacks);
    }
    EXPECT_FLOAT_EQ(t.xAtCallback, 10);
    // The last sample reaches 2.5, the full length, and a sequence that completes is dropped by
    // default.
    EXPECT_FALSE(t.sequence->IsActive());
}

TEST_F(SequenceTest, BigFrameStepStillStartsEachTweenFromWhereTheLastOneLeftIt) {
    Timeline t;
    // One step crosses the end of the first x tween, the callback and half of the second x tween.
    // That gives 10 + 0.5 * 10 = 15; starting from 0 would give 0.5 * 20 = 10.
    TweenManager::Update(2, 2);
    EXPECT_NEAR(t.x, 15, 1e-4);  // the second x tween read 10, not the 0 it had when it was made
    EXPECT_EQ(t.callbacks, 1);
    TweenManager::Update(5, 5);
    EXPECT_EQ(t.x, 20);
    EXPECT_EQ(t.callbacks, 1);
}

// The three steps cover landing exactly on the callback times, falling between them, and passing
// the whole timeline in one frame. The order of events must be the same for all of them.
TEST_F(SequenceTest, CallbacksFireOnceInOrderWhateverTheFrameStep) {
    for (float step : {0.25f, 0.1f, 5.0f}) {
        SCOPED_TRACE(step);
        TweenManager::Reset();
        std::vector<std::string> events;
        auto sequence = Sequence::Create();
        sequence->InsertCallback(0, [&] { events.push_back("at 0"); });
        sequence->InsertCallback(0.5f, [&] { events.push_back("at 0.5"); });
        sequence->AppendInterval(1);
        sequence->AppendCallback([&] { events.push_back("at end"); });
        sequence->OnStart([&] { events.push_back("start"); });
        sequence->OnComplete([&] { events.push_back("complete"); });
        EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);  // the callback at 0.5 moved the end, then the interval
        std::vector<std::size_t> firedByFrame;
        // The cap turns a sequence that never finishes into a failed comparison instead of a hang.
        // The smallest step, 0.1, needs only about 15 frames for 1.5 seconds.
        for (int frames = 0; frames < 100 && sequence->IsActive(); ++frames) {
            TweenManager::Update(step, step);
            firedByFrame.push_back(events.size());
        }
        // Only this step is checked frame by frame, since 0.25 is exact in binary and its sums hit
        // 0.5 and 1.5 precisely. Sums of 0.1 carry rounding, so the frame that crosses a callback
        // is not fixed so firmly.
        if (step == 0.25f) {
            // start and "at 0" on the first frame, "at 0.5" when 0.5 is reached exactly, the end at 1.5
            EXPECT_EQ(firedByFrame, (std::vector<std::size_t>{2, 3, 3, 3, 3, 5}));
        }
        EXPECT_EQ(events, (std::vector<std::string>{"start", "at 0", "at 0.5", "at end", "complete"}));
    }
}

// Each prepend shifts what is already there: y first pushes x to 0.5, then the interval pushes y
// to 0.5 and x to 1. At 0.75 y is halfway, and at 1.5 x is 3 + 0.5 * 7 = 6.5.
TEST_F(SequenceTest, PrependPushesEverythingLater) {
    float x = 3, y = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->Prepend(FloatTo(y, 10, 0.5f));
    sequence->PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(sequence->Duration(), 2);
    TweenManager::Update(0.25f, 0.25f);
    EXPECT_EQ(y, 0);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(y, 5, 1e-4);
    EXPECT_EQ(x, 3);  // not reached yet: untouched
    TweenManager::Update(0.75f, 0.75f);
    EXPECT_EQ(y, 10);
    EXPECT_NEAR(x, 6.5f, 1e-4);
}

// The delay becomes part of the layout: the tween occupies 0.5 to 1.5, so x is still 0 at 0.5 and
// halfway at 1.
TEST_F(SequenceTest, NestedDelayShiftsTheTweenOnTheTimeline) {
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1)->SetDelay(0.5f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndRefireCallbacks) {
    float x = 0;
    int callbacks = 0, steps = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->AppendCallback([&] { ++callbacks; });
    sequence->SetLoops(3)->OnStepComplete([&] { ++steps; });
    EXPECT_FLOAT_EQ(sequence->Duration(), 3);
    EXPECT_FLOAT_EQ(sequence->Duration(false), 1);
    TweenManager::Update(1, 1);
    EXPECT_EQ(x, 0);  // the second loop has begun
    EXPECT_EQ(callbacks, 1);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);
    TweenManager::Update(5, 5);  // the rest in one frame
    EXPECT_EQ(x, 10);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
}

// Both tweens write x, so the order in which they are put back at a loop boundary decides what x
// holds. At 2.5 the second loop is 0.5 in and x must be 5. Going back one second lands at 1.5 in
// the first loop, halfway from 10 to 20.
TEST_F(SequenceTest, RestartLoopsOverTweensSharingAValueGoBothWays) {
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->Append(FloatTo(x, 20, 1));
    sequence->SetLoops(2)->SetAutoKill(false);
    TweenManager::Update(2.5f, 2.5f);
    EXPECT_NEAR(x, 5, 1e-4);  // the second tween's start must not cover the first one's value
    sequence->PlayBackwards();
    TweenManager::Update(1, 1);  // back over the loop's start into the end of the first loop
    EXPECT_NEAR(x, 15, 1e-4);
    TweenManager::Update(1, 1);
    EXPECT_NEAR(x, 5, 1e-4);
}

// One pass is 2 seconds, so elapsed time 2.5 reads the timeline at 1.5, and 3.5 reads it at 0.5.
// That last step lands exactly on the callback going backwards, which must count as passing it.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndFireCallbacksBothWays) {
    float x = 0, y = 0;
    int callbacks = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->InsertCallback(0.5f, [&] { ++callbacks; });
    sequence->Append(FloatTo(y, 10, 1));
    sequence->SetLoops(2, LoopType::Yoyo);
    TweenManager::Update(1.5f, 1.5f);
    EXPECT_EQ(x, 10);
    EXPECT_NEAR(y, 5, 1e-4);
    TweenManager::Update(1, 1);  // back at 1.5 on the timeline
    EXPECT_EQ(x, 10);
    EXPECT_NEAR(y, 5, 1e-4);
    EXPECT_EQ(callbacks, 1);
    TweenManager::Update(1, 1);  // back at 0.5
    EXPECT_EQ(y, 0);
    EXPECT_NEAR(x, 5, 1e-4);
    EXPECT_EQ(callbacks, 2);
    TweenManager::Update(1, 1);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(sequence->IsActive());
}

// The inner sequence fills 0.5 to 1.5 and y fills 1.5 to 2.5, so two loops last 5. At an elapsed 3
// the outer is 0.5 into its second loop, exactly where the inner begins, so both values must be
// back at 0 and the inner callback must be able to fire again.
TEST_F(SequenceTest, NestedSequencesAreDrivenByTheirParentAcrossLoops) {
    float x = 0, y = 0;
    int innerCallbacks = 0;
    auto inner = Sequence::Create();
    inner->Append(FloatTo(x, 10, 1));
    inner->AppendCallback([&] { ++innerCallbacks; });
    auto outer = Sequence::Create();
    outer->AppendInterval(0.5f);
    outer->Append(inner);
    outer->Append(FloatTo(y, 1, 1));
    outer->SetLoops(2);
    EXPECT_FLOAT_EQ(outer->Duration(), 5);
    TweenManager::Update(1, 1);
    EXPECT_NEAR(x, 5, 1e-4);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(innerCallbacks, 1);
    TweenManager::Update(1.5f, 1.5f);  // 0.5 into the second loop
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    TweenManager::Update(10, 10);
    EXPECT_EQ(innerCallbacks, 2);
    EXPECT_EQ(y, 1);
}

TEST_F(SequenceTest, ANestedSequenceAtTheEndCompletesWhenItsParentDoes) {
    // Single-precision lengths whose sum, taken back off the end, comes out short of the last one.
    for (float wait : {0.5f, 1.0f, 1.5f, 1.6f, 2.0f, 2.7f}) {
        SCOPED_TRACE(wait);
        float x = 0, y = 0;
        int innerDone = 0, outerDone = 0;
        auto inner = Sequence::Create();
        inner->Append(FloatTo(y, 1, 0.3f));
        inner->OnComplete([&] { ++innerDone; });
        auto outer = Sequence::Create();
        outer->Append(FloatTo(x, 1, 0.4f));
        outer->AppendInterval(wait);
        outer->Append(inner);
        outer->OnComplete([&] { ++outerDone; });
        // Ten seconds in small frames, well past the longest case of 0.4 + 2.7 + 0.3 = 3.4
        // seconds, so a count of 0 means a lost completion and not a short run.
        Frames(600, 1.0f / 60);
        EXPECT_EQ(outerDone, 1);
        EXPECT_EQ(innerDone, 1);
        EXPECT_EQ(y, 1);
    }
}

// The ease bends the sequence's own time before the nested tweens see it. With InQuad, 0.5 becomes
// 0.5 * 0.5 = 0.25, and the linear nested tween reads 2.5 there.
TEST_F(SequenceTest, SequenceEaseShapesItsWholeTimeline) {
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 5, 1e-4);  // Linear by default, whatever the library default

    TweenManager::Reset();
    float y = 0;
    auto eased = Sequence::Create();
    eased->Append(FloatTo(y, 10, 1));
    eased->SetEase(Ease::InQuad);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(y, 2.5f, 1e-4);
}

// Moves along the same timeline by jumping and by playing, which treat callbacks differently.
// Going back must also undo y, which starts only at 1.
TEST_F(SequenceTest, GotoRewindAndPlayBackwardsRestoreEarlierValues) {
    float x = 0, y = 0;
    int callbacks = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->AppendCallback([&] { ++callbacks; });
    sequence->Append(FloatTo(x, 20, 1));
    sequence->Join(FloatTo(y, 10, 1));
    sequence->SetAutoKill(false);

    sequence->Goto(1.5f);
    EXPECT_NEAR(x, 15, 1e-4);
    EXPECT_NEAR(y, 5, 1e-4);
    EXPECT_EQ(callbacks, 0);  // jumps fire no callbacks inside the sequence
    sequence->Goto(0.25f);
    EXPECT_NEAR(x, 2.5f, 1e-4);
    EXPECT_EQ(y, 0);

    sequence->Goto(1.5f, true);
    sequence->PlayBackwards();
    // Runs from 1.5 back to 0.5, crossing the callback at 1 and returning x to the first tween.
    TweenManager::Update(1, 1);
    EXPECT_NEAR(x, 5, 1e-4);
    EXPECT_EQ(callbacks, 1);  // passed on the way back

    sequence->Rewind();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    sequence->Restart();
    // Rewind and Restart add nothing to the count, so the second callback comes from this forward
    // run alone.
    TweenManager::Update(2, 2);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(callbacks, 2);
}

// Killing with completion at 0.5 carries tweens not yet begun to their ends and fires their
// OnComplete, yet the timeline callback at 1 stays silent, as it does for other jumps.
TEST_F(SequenceTest, CompleteAndKillTrueJumpToTheEnd) {
    float x = 0, y = 0;
    int childCompletions = 0, completions = 0, callbacks = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->AppendCallback([&] { ++callbacks; });
    sequence->Append(FloatTo(y, 10, 1)->OnComplete([&] { ++childCompletions; }));
    sequence->OnComplete([&] { ++completions; });
    TweenManager::Update(0.5f, 0.5f);
    sequence->Kill(true);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(childCompletions, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, CompleteOnAnEndlessSequenceEndsItsCurrentLoop) {
    float x = 0;
    int completions = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 10, 1));
    sequence->SetLoops(-1)->OnComplete([&] { ++completions; });
    EXPECT_EQ(sequence->Duration(), INFINITY);
    TweenManager::Update(3.5f, 3.5f);
    EXPECT_NEAR(x, 5, 1e-4);
    // After 3.5 seconds three loops are done and the fourth is halfway. With no last loop to jump
    // to, completing finishes the fourth, hence the count of 4.
    sequence->Complete();
    EXPECT_EQ(x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sequence->CompletedLoops(), 4);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesCompleteOnTheirFirstUpdate) {
    int completions = 0, callbacks = 0;
    // The returned pointer is dropped at once, so this also relies on the sequence staying alive
    // without its caller holding it.
    Sequence::Create()->OnComplete([&] { ++completions; });
    auto calls = Sequence::Create();
    calls->AppendCallback([&] { ++callbacks; });
    calls->SetLoops(3);
    // A zero step is enough, since these timelines have no length; all three loops of `calls` run
    // within it.
    TweenManager::Update(0, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(TweenManager::TotalCount(), 0);
}

// The getter and setter hold a raw pointer, so only the lifetime given to SetTarget keeps them
// from being called after the float is freed. The sequence must carry on for y, and OnKill of the
// skipped tween stays quiet.
TEST_F(SequenceTest, ANestedTweenWhoseTargetIsGoneIsSkippedSilently) {
    auto owner = std::make_shared<float>(0);
    float* value = owner.get();
    float y = 0;
    int kills = 0;
    auto sequence = Sequence::Create();
    sequence->Append(Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 10.0f, 1)
                         ->SetEase(Ease::Linear)
                         ->SetTarget(value, owner)
                         ->OnKill([&] { ++kills; }));
    sequence->Join(FloatTo(y, 10, 2));
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_NEAR(*value, 5, 1e-4);
    owner.reset();  // AddressSanitizer reports any later touch of the freed value
    TweenManager::Update(1, 1);
    TweenManager::Update(1, 1);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, RefusesBadEdits) {
    float x = 0;
    auto sequence = Sequence::Create();
    auto nested = FloatTo(x, 1, 1);
    sequence->Append(nested);
    sequence->Append(nullptr);
    EXPECT_TRUE(log.Contains("[Sequence.Append] no tween given"));
    sequence->Append(sequence);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    sequence->Join(nested);
    EXPECT_TRUE(log.Contains("in another sequence"));
    nested->Kill();
    EXPECT_TRUE(log.Contains("[Tween.Kill] a tween inside a sequence is driven by it"));
    EXPECT_TRUE(nested->IsActive());
    // Unlike the other refusals, this tween is still taken in, cut down to one loop, which brings
    // the length to 1 + 1 = 2.
    auto endless = FloatTo(x, 1, 1)->SetLoops(-1);
    sequence->Append(endless);
    EXPECT_TRUE(log.Contains("cannot loop for ever"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 2);

    float y = 0;
    auto started = FloatTo(y, 1, 1);
    // This one update starts both `started` and `sequence`, which is why the Append and
    // AppendInterval below are turned down.
    TweenManager::Update(0.1f, 0.1f);
    auto late = Sequence::Create();
    late->Append(started);
    EXPECT_TRUE(log.Contains("has started"));
    sequence->AppendInterval(1);
    EXPECT_TRUE(log.Contains("[Sequence.AppendInterval] a sequence cannot change once it has started"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 2);
    EXPECT_EQ(TweenManager::TotalCount(), 3);  // the two sequences and `started`; nested ones do not count
}

}  // namespace
}  // namespace engine
