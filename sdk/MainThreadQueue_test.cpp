/*
 * Checks the queue by stepping a harness engine frame by frame and looking at what the callbacks
 * left behind: the delay, the order within a batch and the two ways of dropping answers.
 */
#include "sdk/MainThreadQueue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"

using namespace sdk;

namespace {
struct MainThreadQueueTest : ::testing::Test {
    engine::test::Harness h;
    std::vector<std::string> trace;
    void Note(const std::string& what) { trace.push_back(what); }
};
}  // namespace

TEST_F(MainThreadQueueTest, AnswersRunInAFrameOnceTheirRealTimeDelayHasPassed) {
    MainThreadQueue::Post(0, [this] { Note("now"); });
    EXPECT_TRUE(trace.empty()) << "never inside Post";
    h.Step();
    EXPECT_EQ(trace, std::vector<std::string>{"now"});

    // After 1.4 s the 1.5 s answer must still be out, and after 1.6 s it must have come. The time
    // scale of 0 proves that the delay follows the real-time clock, and the upper bound allows two
    // frames of lateness.
    const float posted = engine::Time::realtimeSinceStartup();
    float arrived = -1;
    MainThreadQueue::Post(1.5f, [&] { arrived = engine::Time::realtimeSinceStartup(); });
    engine::Time::setTimeScale(0);  // a paused game still hears from its SDKs
    h.StepSeconds(1.4f);
    EXPECT_LT(arrived, 0);
    h.StepSeconds(0.2f);
    EXPECT_GE(arrived - posted, 1.5f);
    EXPECT_LT(arrived - posted, 1.5f + 2 * engine::test::Harness::kDelta);
    EXPECT_EQ(MainThreadQueue::pending(), 0u);
}

TEST_F(MainThreadQueueTest, AnswersDueTogetherRunByDueTimeThenByPostOrder) {
    MainThreadQueue::Post(0.5f, [this] { Note("late"); });
    MainThreadQueue::Post(0.2f, [this] { Note("early-a"); });
    MainThreadQueue::Post(0.2f, [this] { Note("early-b"); });
    // The nested Post is made while a batch is running, so the first Step notes only "first". Its
    // due time is still earlier than 0.2 s, which puts it ahead of "early-a" in the next frames.
    MainThreadQueue::Post(0, [this] {
        Note("first");
        MainThreadQueue::Post(0, [this] { Note("posted-by-an-answer"); });
    });
    h.Step();
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    h.StepSeconds(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"first", "posted-by-an-answer", "early-a", "early-b", "late"}));
}

TEST_F(MainThreadQueueTest, ClearAndAnEngineResetDropUndeliveredAnswers) {
    MainThreadQueue::Post(0.1f, [this] { Note("cleared"); });
    MainThreadQueue::Clear();
    MainThreadQueue::Post(0.1f, [this] { Note("reset"); });
    {
        // A second harness resets the engine while the fixture's own is alive, and the queue
        // component goes with it. Stepping both afterwards shows that the answer is gone and not
        // merely late.
        engine::test::Harness next;  // a new run: the engine is reset
        EXPECT_EQ(MainThreadQueue::pending(), 0u);
        next.StepSeconds(1);
    }
    h.StepSeconds(1);
    EXPECT_TRUE(trace.empty());
}
