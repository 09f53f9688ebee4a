/*
 * The first test checks FormatSeconds alone under a point and a comma culture. The second sends
 * every kind of event through a full analytics scene and reads back what the analytics and
 * attribution sinks recorded, and the third leaves the event hub out. The culture is shared by the
 * whole process, so tests that set it reset it at the end.
 */
#include "shell/catalog/EventsLauncher.hpp"

#include <gtest/gtest.h>

#include "engine/core/CultureInfo.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "services/testing/AnalyticsScene.hpp"

using engine::CultureInfo;
using sdk::test::Recorded;
using Tumblewick::EventsLauncher;

TEST(EventsLauncher, TimesAreWrittenWithTwoDecimalsInTheDevicesNumberFormat) {
    struct Case {
        float seconds;
        const char *point, *comma;
    };
    // 0.125 lies exactly between two hundredths and goes up to 0.13, where rounding half to even
    // would give 0.12. 1.005f is stored slightly below 1.005, yet its seven digits read 1.005000
    // and give 1.01. 59.999 carries into the whole part, and 5e-10 takes the path with a large
    // divisor.
    for (Case c : {Case{12.345f, "12.35", "12,35"},
                   {3, "3.00", "3,00"},
                   {0, "0.00", "0,00"},
                   {1.005f, "1.01", "1,01"},
                   {0.125f, "0.13", "0,13"},
                   {59.999f, "60.00", "60,00"},
                   {1234.5f, "1234.50", "1234,50"},
                   {0.004f, "0.00", "0,00"},
                   {5e-10f, "0.00", "0,00"},
                   {86399.99f, "86399.99", "86399,99"}}) {
        CultureInfo::SetCurrent("en_US.UTF-8");
        EXPECT_EQ(EventsLauncher::FormatSeconds(c.seconds), c.point) << c.seconds;
        CultureInfo::SetCurrent("es_ES.UTF-8");
        EXPECT_EQ(EventsLauncher::FormatSeconds(c.seconds), c.comma) << c.seconds;
    }
    CultureInfo::Reset();
}

TEST(EventsLauncher, EachOperationSendsItsEventWithTextParametersInOrder) {
    engine::test::Harness h;
    Quenzibo::test::AnalyticsScene scene(h);
    auto* launcher = engine::GameObject::Create("EventsLauncher")->AddComponent<EventsLauncher>();
    ASSERT_EQ(EventsLauncher::Instance(), launcher);
    h.Step(2);
    // A comma culture shows that the formatted times reach the sinks unchanged.
    CultureInfo::SetCurrent("de_DE.UTF-8");
    launcher->button_tap("Market_button", "menu");
    launcher->start_game("Market");
    launcher->end_round("Market", 12.345f);
    launcher->finish_game("Market", "MainMenu", 3);
    // Empty texts are sent as empty parameters, not left out.
    launcher->button_tap("", "");

    using Params = std::vector<std::pair<std::string, std::string>>;
    const std::vector<std::pair<std::string, Params>> expected = {
        {"button_tap", {{"button_name", "Market_button"}, {"button_screen_name", "menu"}}},
        {"start_game", {{"game_name", "Market"}}},
        {"end_round", {{"game_name", "Market"}, {"time_played", "12,35"}}},
        {"finish_game", {{"game_name", "Market"}, {"next_scene_name", "MainMenu"}, {"time_played", "3,00"}}},
        {"button_tap", {{"button_name", ""}, {"button_screen_name", ""}}},
    };
    for (const char* sink : {sdk::Analytics::kEventsFile, sdk::Attribution::kEventsFile}) {
        std::vector<engine::Json> lines;
        // The session start is recorded without the launcher's doing, so it is left out of the
        // comparison.
        for (auto& line : Recorded(sink))
            if (line.value("name", "") != "session_start") lines.push_back(line);
        // Must hold before the loop, which indexes lines by the length of expected.
        ASSERT_EQ(lines.size(), expected.size()) << sink;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(lines[i]["name"], expected[i].first);
            Params sent;
            for (auto& [name, value] : lines[i]["parameters"].items()) {
                // Times too must arrive as text, since a JSON number would fail here.
                ASSERT_TRUE(value.is_string()) << name;
                sent.emplace_back(name, value.get<std::string>());
            }
            EXPECT_EQ(sent, expected[i].second) << sink << " " << expected[i].first;
        }
    }
    CultureInfo::Reset();
}

TEST(EventsLauncher, WithoutTheEventHubNothingIsSentAndItSaysSo) {
    // No analytics scene is built, so Send finds no EventManager.
    engine::test::Harness h;
    auto* launcher = engine::GameObject::Create("EventsLauncher")->AddComponent<EventsLauncher>();
    launcher->start_game("Market");
    EXPECT_TRUE(h.log.Contains("[EventsLauncher.Send] no EventManager: 'start_game'"));
}
