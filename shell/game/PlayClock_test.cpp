/*
 * Checks the timing rules with invented times; no engine or scene is needed, because PlayClock is
 * handed the current time in its calls. The two tables give each case a fresh clock started at 0,
 * so cases cannot influence one another. The other two tests carry one clock through a series of
 * calls, so the order of their lines matters.
 */
#include "shell/game/PlayClock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tumblewick::Games::PlayClock;

TEST(PlayClock, PlayedTimeIsZeroUntilTheGameHasStarted) {
    PlayClock clock;
    EXPECT_FALSE(clock.gameStarted());
    EXPECT_FLOAT_EQ(clock.PlayedSeconds(42.0f), 0.0f);  // not the time since the app started
    clock.StartGame(10.0f);
    EXPECT_TRUE(clock.gameStarted());
    EXPECT_FLOAT_EQ(clock.PlayedSeconds(42.0f), 32.0f);
    clock.StartRound(30.0f);  // a new round does not move the game's start
    EXPECT_FLOAT_EQ(clock.PlayedSeconds(42.0f), 32.0f);
    // Round time counts from 30, so 42 gives 12, while the game's time still counts from 10.
    EXPECT_FLOAT_EQ(clock.RoundSeconds(42.0f), 12.0f);
}

TEST(PlayClock, IdleReminderTable) {
    struct Case {
        std::string name;
        float threshold, lastTouch, now;
        bool popupOpen, due;
    };
    // The limit itself counts as due: after a touch at 2 with threshold 8, 9.99 is too early and
    // 10 is enough.
    const std::vector<Case> cases = {
        {"off", -1, 0, 1000, false, false},
        {"just below", 8, 2, 9.99f, false, false},
        {"exactly", 8, 2, 10, false, true},
        {"long idle", 8, 2, 50, false, true},
        {"recommendation open", 8, 2, 50, true, false},
        {"zero threshold fires at once", 0, 5, 5, false, true},
    };
    for (const auto& c : cases) {
        PlayClock clock;
        clock.StartGame(0);
        clock.RegisterInteraction(c.lastTouch);
        EXPECT_EQ(clock.IdleReminderDue(c.now, c.threshold, c.popupOpen), c.due) << c.name;
    }
}

TEST(PlayClock, TimeRecommendationTable) {
    // Interval and quiet time are tried separately: a last touch at 55 leaves 60 - 55 = 5 quiet
    // seconds and passes, one at 55.1 does not. With a zero interval the quiet time alone decides.
    struct Case {
        std::string name;
        int interval;
        float lastTouch, now;
        bool popupOpen, canRecommend, due;
    };
    // The round started at 0.
    const std::vector<Case> cases = {
        {"off", -1, 0, 1000, false, true, false},
        {"interval not reached", 60, 0, 59.9f, false, true, false},
        {"interval reached, quiet", 60, 0, 60, false, true, true},
        {"child touched 4.9 s ago", 60, 55.1f, 60, false, true, false},
        {"child quiet for exactly 5 s", 60, 55, 60, false, true, true},
        {"popup already open", 60, 0, 80, true, true, false},
        {"only one playable game", 60, 0, 80, false, false, false},
        {"zero interval", 0, 0, 5, false, true, true},
    };
    for (const auto& c : cases) {
        PlayClock clock;
        clock.StartGame(0);
        clock.RegisterInteraction(c.lastTouch);
        EXPECT_EQ(clock.RecommendationDue(c.now, c.interval, c.popupOpen, c.canRecommend), c.due) << c.name;
    }
}

TEST(PlayClock, TheRecommendationIntervalCountsAgainFromARecommendationOrARoundStart) {
    PlayClock clock;
    clock.StartGame(0);
    ASSERT_TRUE(clock.RecommendationDue(60, 60, false, true));
    clock.Recommended(70);  // the child kept touching until 65; the popup opened at 70
    // Counted from 70: 129 gives 59 and is too early, 130 gives 60. No touch is registered in this
    // test, so the quiet time does not interfere.
    EXPECT_FALSE(clock.RecommendationDue(129, 60, false, true));
    EXPECT_TRUE(clock.RecommendationDue(130, 60, false, true));
    // Replaces the stamp of 70 by 100, so 130, due a moment ago, is now only 30 seconds in.
    clock.StartRound(100);
    EXPECT_FALSE(clock.RecommendationDue(130, 60, false, true));
    EXPECT_TRUE(clock.RecommendationDue(160, 60, false, true));
}
