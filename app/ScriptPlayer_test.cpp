#include "app/ScriptPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/testing/Harness.hpp"

using namespace Tumblewick::App;

namespace {
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::string> sent = {"button_tap", "start_game"};
    ScriptPlayer::Actions actions() {
        return {.centreOf = [](const std::string& n) -> std::optional<engine::Vec2> {
                    if (n == "Button") return engine::Vec2{10, 20};
                    if (n == "Hole") return engine::Vec2{110, 20};
                    return std::nullopt;
                },
                .pointer =
                    [this](engine::Vec2 p, bool down) {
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
                .objectActive = [](const std::string& n) { return n == "Button"; }};
    }
};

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
    Play(player, h, 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down 10,20", "up 10,20"}));
    Play(player, h, 40);
    EXPECT_EQ(r.events, (std::vector<std::string>{"down 10,20", "up 10,20", "back", "shot a.png", "quit"}));
}

TEST(ScriptPlayer, DragsMoveTheHeldPointerAndEndReleased) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(*ParsePlayScript("drag 0 0 100 0 0.5\n", error), r.actions());
    Play(player, h, 60);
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
    EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [](const std::string& e) {
        return e.rfind("down ", 0) == 0 && std::stoi(e.substr(5)) > 10 && std::stoi(e.substr(5)) < 110;
    })) << "the held finger moves along the way";
    EXPECT_EQ(r.events.back(), "up 110,20");

    // Let go off the centre, as a child does.
    ScriptPlayer offset(*ParsePlayScript("drag Button Hole 0.25 30 -12\n", error), r.actions());
    Play(offset, h, 30);
    EXPECT_EQ(r.events.back(), "up 140,8");

    ScriptPlayer missing(*ParsePlayScript("drag Button Nowhere 0.25\n", error), r.actions());
    EXPECT_FALSE(missing.Tick());
    EXPECT_FALSE(missing.expectFailed());
    EXPECT_EQ(missing.error(), "line 1: no active object named 'Nowhere' to drag to");
}

TEST(ScriptPlayer, ExpectsThatHoldLetTheScriptGoOn) {
    engine::test::Harness h;
    Recorder r;
    std::string error;
    ScriptPlayer player(
        *ParsePlayScript("expect scene MainMenu\nexpect event start_game\nexpect object Button\nquit\n",
                         error),
        r.actions());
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
    };
    for (const auto& c : cases) {
        Recorder r;
        std::string error;
        ScriptPlayer player(*ParsePlayScript(std::string("wait 0\n") + c.line + "\nquit\n", error),
                            r.actions());
        bool running = true;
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
    quiet.sent.clear();
    std::string error;
    ScriptPlayer player(*ParsePlayScript("expect event start_game\n", error), quiet.actions());
    EXPECT_FALSE(player.Tick());
    EXPECT_EQ(player.error(), "line 1: expect event start_game: no event was sent since start");
}
