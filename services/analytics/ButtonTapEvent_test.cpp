/*
 * Taps a real button in a test scene and reads the events back from the recorded file, so the
 * whole way from tap to record is covered.
 */
#include "services/analytics/ButtonTapEvent.hpp"

#include <gtest/gtest.h>

#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Button.hpp"
#include "sdk/Analytics.hpp"
#include "services/testing/AnalyticsScene.hpp"

using namespace Quenzibo;
using sdk::test::Recorded;

TEST(ButtonTapEvent, EveryTapSendsTheParametersCopiedAtStart) {
    engine::test::Harness h;
    Quenzibo::test::AnalyticsScene scene(h);
    engine::Screen::SetSize(400, 400);
    ButtonTapEvent* tap = nullptr;
    auto* canvas = engine::test::MakeCanvas();
    auto* button = engine::test::MakeRect("Home", canvas, {0, 0, 200, 200});
    button->AddComponent<engine::Button>();
    tap = button->AddComponent<ButtonTapEvent>();
    // Must be set before the first step, because Start runs during it and copies the list.
    tap->parameters = {{"button_name", "home"}, {"button_screen_name", "ShapeSorter"}};
    h.Step(3);
    tap->parameters.clear();  // seen only at start
    h.Tap("Home");
    h.Tap("Home");
    h.Step(2);
    int taps = 0;
    // The file can hold other events as well, so only those with this name are counted and
    // compared.
    for (auto& line : Recorded(sdk::Analytics::kEventsFile))
        if (line["name"] == "button_tap") {
            ++taps;
            EXPECT_EQ(line["parameters"],
                      engine::Json({{"button_name", "home"}, {"button_screen_name", "ShapeSorter"}}));
        }
    EXPECT_EQ(taps, 2);
}
