#include "app/ScriptPlayer.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/testing/Harness.hpp"

using namespace Tumblewick::App;

namespace {
struct Recorder {
    std::vector<std::string> events;
    ScriptPlayer::Actions actions() {
        return {.centreOf = [](const std::string& n) -> std::optional<engine::Vec2> {
                    if (n == "Button") return engine::Vec2{10, 20};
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
                .quit = [this] { events.push_back("quit"); }};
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
