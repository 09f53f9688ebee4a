/*
 * Runs parsed scripts through ScriptPlayer with a Recorder standing in for the app, and checks the
 * calls the player makes. The callbacks turn pointer, key, screenshot and quit actions into
 * strings in one ordered list, while the queries answer from fixed values. Play alternates Tick
 * with a harness step, which moves the clock the player reads, so durations in the scripts turn
 * into numbers of frames. Failure cases call Tick themselves, because Play asserts that each Tick
 * succeeds.
 */
#include "app/ScriptPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/testing/Harness.hpp"

using namespace Tumblewick::App;

namespace {
// The single address the recorder reports as opened; the expected messages below quote it whole.
const std::string kOpened = "https://play.example/details?id=g&pcn=CP_STR.T&pscn=StoreButton";

// The callbacks capture this, so a Recorder has to stay in place and outlive the player that uses
// its actions.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> sent = {"button_tap", "start_game"};
    std::vector<std::string> opened = {kOpened};
    ScriptPlayer::Actions actions() {
        return {.areaOf = [](const std::string& n) -> std::optional<engine::Rect> {
                    // Centre (10, 20). The Hole below has its centre at (110, 20), level with it,
                    // so a drag between the two changes only x.
                    if (n == "Button") return engine::Rect{0, 10, 20, 20};
                    if (n == "Hole") return engine::Rect{60, -30, 100, 100};
                    return std::nullopt;
                },
                .pointer =
                    [this](engine::Vec2 p, bool down) {
                        // The cast drops the fraction towards zero, so a position a hair under 70
                        // is recorded as 69.
                        events.push_back((down ? "down " : "up ") + std::to_string(int(p.x)) + "," +
                                         std::to_string(int(p.y)));
                    },
                .back = [this] { events.push_back("back"); },
                .screenshot =
                    [this](const std::string& f) {
                        events.push_back("shot " + f);
                        return true;
                    },
                .quit = [this] { events.push_back("quit"); },
                .activeScene = [] { return std::string("MainMenu"); },
                .eventsSinceStart = [this] { return sent; },
                .objectActive = [](const std::string& n) { return n == "Button"; },
                .openedUrls = [this] { return opened; }};
    }
};

// Ticks before stepping, the order the app's own loop uses. A failed ASSERT leaves only this
// helper, not the test that called it.
void Play(ScriptPlayer& player, engine::test::Harness& h, int frames) {
    for (int i = 0; i < frames && !player.finished(); ++i) {
        ASSERT_TRUE(player.Tick()) << player.error();
        h.Step();
    }
}
}  // namespace

TEST(ScriptPlayer, TapsPressThenReleaseAndWaitsHoldTheScript) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("tap Button\nwait 0.5\nkey back\nscreenshot a.png\nquit\n", error),
                        r.actions());
    // Three Ticks: the press, the release, and the start of the wait. None of the later commands
    // may have run yet.
    Play(player, h, 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down 10,20", "up 10,20"}));
    // Half a second is about 30 frames, so 40 are enough to pass the wait; the three commands
    // after it take no time and run in one Tick.
    Play(player, h, 40);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down 10,20", "up 10,20", "back", "shot a.png", "quit"}));
}

TEST(ScriptPlayer, DragsMoveTheHeldPointerAndEndReleased) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("drag 0 0 100 0 0.5\n", error), r.actions());
    Play(player, h, 60);
    // Half a second gives about 30 positions; the low bound only shows that the pointer moved in
    // steps rather than jumping.
    ASSERT_GE(r.events.size(), 10u);
    EXPECT_EQ(r.events.front(), "down 0,0");
    EXPECT_EQ(r.events.back(), "up 100,0");
    EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayer, AMissingObjectStopsTheRunWithItsLine) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("key back\ntap Nowhere\n", error), r.actions());
    // One Tick is enough: the key command takes no time, so the failing tap begins in the same
    // call.
    EXPECT_FALSE(player.Tick());
    EXPECT_EQ(player.error(), "line 2: no active object named 'Nowhere' to tap");
}

TEST(ScriptPlayer, DragsByNamesFromCentreToCentre) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("drag Button Hole 0.25\n", error), r.actions());
    Play(player, h, 30);
    ASSERT_GE(r.events.size(), 5u);
    EXPECT_EQ(r.events.front(), "down 10,20");
    // Looks for at least one pressed position strictly between the two centres. stoi stops at the
    // comma, so it reads x alone.
    EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [](const std::string& e) {
        return e.rfind("down ", 0) == 0 && std::stoi(e.substr(5)) > 10 && std::stoi(e.substr(5)) < 110;
    })) << "the held finger moves along the way";
    EXPECT_EQ(r.events.back(), "up 110,20");

    // Let go off the centre, as a child does.
    ScriptPlayer offset(*ParsePlayScript("drag Button Hole 0.25 30 -12\n", error), r.actions());
    // The events go on the same list as the first drag's, so only the last one is checked.
    Play(offset, h, 30);
    // The Hole's centre (110, 20) plus the offset (30, -12).
    EXPECT_EQ(r.events.back(), "up 140,8");

    ScriptPlayer missing(*ParsePlayScript("drag Button Nowhere 0.25\n", error), r.actions());
    EXPECT_FALSE(missing.Tick());
    // A missing object is a script that cannot be played, not an expect that did not hold.
    EXPECT_FALSE(missing.expectFailed());
    EXPECT_EQ(missing.error(), "line 1: no active object named 'Nowhere' to drag to");
}

namespace {
struct Press {
    bool down;
    int x, y;
};
// Turns recorded strings back into numbers and leaves out events that are not pointer events.
// "down 110,20" loses its first five characters, x is read up to the comma and y from just after
// it.
std::vector<Press> Presses(const std::vector<std::string>& events) {
    std::vector<Press> out;
    for (const std::string& e : events) {
        bool down = e.rfind("down ", 0) == 0;
        if (!down && e.rfind("up ", 0) != 0) continue;
        std::string at = e.substr(down ? 5 : 3);
        out.push_back({down, std::stoi(at), std::stoi(at.substr(at.find(',') + 1))});
    }
    return out;
}
}  // namespace

TEST(ScriptPlayer, AHoldPressesOnTheCentreAndKeepsStillUntilItsTimeIsUp) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("hold Hole 0.5\nkey back\n", error), r.actions());
    Play(player, h, 20);  // 20 frames: a third of a second
    // A single event proves both points: no release yet, and no moves sent while holding.
    EXPECT_EQ(r.events, std::vector<std::string>{"down 110,20"}) << "still held, and still";
    Play(player, h, 40);
    // The release repeats the point of the press, and the next command runs in the same Tick as
    // the release.
    EXPECT_EQ(r.events, (std::vector<std::string>{"down 110,20", "up 110,20", "back"}));

    ScriptPlayer missing(*ParsePlayScript("sweep Nowhere 1\n", error), r.actions());
    EXPECT_FALSE(missing.Tick());
    EXPECT_EQ(missing.error(), "line 1: no active object named 'Nowhere' to sweep");
}

// A sweep scrubs back and forth over the object's area, a tenth in from each side, down it and back up.
TEST(ScriptPlayer, ASweepScrubsBackAndForthOverTheWholeArea) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("sweep Hole 2\n", error), r.actions());
    // Two seconds take about 120 frames; the rest is room to spare.
    Play(player, h, 200);
    ASSERT_TRUE(player.finished());
    std::vector<Press> presses = Presses(r.events);
    ASSERT_GE(presses.size(), 100u);
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000, turns = 0, lastDx = 0;
    // Stops one short of the end, both because each step looks at the next press and because the
    // last entry is the release, checked separately.
    for (std::size_t i = 0; i + 1 < presses.size(); ++i) {
        const Press& p = presses[i];
        ASSERT_TRUE(p.down) << "lifted at " << i;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        int dx = presses[i + 1].x - p.x;
        // Counts changes of horizontal direction. Steps with no change in x are passed over, so
        // two equal positions at an edge neither hide a turn nor add one. Twelve strokes make
        // eleven turns, and the check below asks for ten.
        if (dx != 0 && lastDx != 0 && (dx > 0) != (lastDx > 0)) ++turns;
        if (dx != 0) lastDx = dx;
    }
    EXPECT_FALSE(presses.back().down);
    // The inset area runs from 70 to 150 across and from -20 to 60 down. The extra pixel allows
    // for rounding, and the spread of 75 rather than 80 allows for frames that miss the exact
    // edges.
    EXPECT_GE(minX, 69);
    EXPECT_LE(maxX, 150);
    EXPECT_GE(maxX - minX, 75);
    EXPECT_GE(minY, -21);
    EXPECT_LE(maxY, 60);
    EXPECT_GE(maxY - minY, 75);
    EXPECT_GE(turns, 10);
}

// A tool carried over an object stays in the hand: the drag leaves the finger down for the sweep, and the
// finger lifts only at the end of the hold that follows.
TEST(ScriptPlayer, ADragFollowedByASweepAndAHoldKeepsTheFingerDownThroughout) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(
        *ParsePlayScript("drag Button Hole 0.25\nsweep Hole 1\nhold Button 0.25\ntap Hole\n", error),
        r.actions());
    Play(player, h, 200);
    ASSERT_TRUE(player.finished());
    std::vector<Press> presses = Presses(r.events);
    ASSERT_GE(presses.size(), 60u);
    std::size_t lifts = 0;
    // Adds one for each entry that is not pressed.
    for (std::size_t i = 0; i < presses.size(); ++i) lifts += !presses[i].down;
    EXPECT_EQ(lifts, 2u) << "once after the hold, once for the tap";
    // The last three entries are the release after the hold, then the tap's press and release, so
    // the third from the end is where the hold let go: the Button's centre.
    const Press& afterHold = presses[presses.size() - 3];
    EXPECT_FALSE(afterHold.down);
    EXPECT_EQ(afterHold.x, 10);
    EXPECT_EQ(afterHold.y, 20);
}

TEST(ScriptPlayer, ExpectsThatHoldLetTheScriptGoOn) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(
        *ParsePlayScript("expect scene MainMenu\nexpect event start_game\nexpect object Button\nquit\n",
                         error),
        r.actions());
    // Expects take no time when they hold, so all four commands run in the first Tick.
    Play(player, h, 2);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(r.events, std::vector<std::string>{"quit"});
}

// A failed expect stops the run (the app exits with status 1) with its line and what was there instead.
TEST(ScriptPlayer, AFailedExpectStopsTheRunSayingWhatWasFound) {
    engine::test::Harness h;
    const struct {
        const char* line;
        std::string error;
    } cases[] = {
        {"expect scene ShapeSorter", "line 2: expect scene ShapeSorter: the active scene is 'MainMenu'"},
        {"expect event end_round",
         "line 2: expect event end_round: the events since start are: button_tap start_game"},
        {"expect object Hole_Star", "line 2: expect object Hole_Star: no active object is named 'Hole_Star'"},
        {"expect opened pcn=CP_BNR",
         "line 2: expect opened pcn=CP_BNR: the addresses opened are: " + kOpened},
        {"expect opened nothing", "line 2: expect opened nothing: the addresses opened are: " + kOpened},
    };
    for (const auto& c : cases) {
        Recorder r;
        std::string error;
        // The wait makes the expect run in the second Tick, and the quit after it would show up in
        // the events if the run went on.
        ScriptPlayer player(*ParsePlayScript(std::string("wait 0\n") + c.line + "\nquit\n", error),
                            r.actions());
        bool running = true;
        // Five rounds are more than the two needed; the bound keeps a player that never fails from
        // looping for ever.
        for (int i = 0; i < 5 && running; ++i) {
            running = player.Tick();
            h.Step();
        }
        EXPECT_FALSE(running) << c.line;
        EXPECT_TRUE(player.expectFailed()) << c.line;
        EXPECT_EQ(player.error(), c.error);
        EXPECT_TRUE(r.events.empty()) << "nothing after the failed line runs";
    }
    Recorder quiet;
    // With no events at all the message has its own wording instead of an empty list.
    quiet.sent.clear();
    std::string error;
    ScriptPlayer player(*ParsePlayScript("expect event start_game\n", error), quiet.actions());
    EXPECT_FALSE(player.Tick());
    EXPECT_EQ(player.error(), "line 1: expect event start_game: no event was sent since start");
}
