// The main menu scene as a child meets it: shielded during the intro, then on the panel after the
// last game; a side panel only comes to the centre, the centred one opens its game, and a game that is
// not in the build yet does not open.
#include "shell/menu/MainMenuScene.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick::Menu {
namespace {

using engine::GameObject;

TEST(MainMenuScene, IntroThenSideTapCentresAndCentredTapOpens) {
    engine::Screen::SetSize(1280, 720);
    engine::test::Harness h;
    engine::SceneManager::SetBuildList({{"MainMenu", BuildMainMenuScene}, {"ShapeSorter", [] {}}});
    h.BuildScene(BuildMainMenuScene, "MainMenu");
    auto* menu = Menu_Manager::Instance();
    ASSERT_NE(menu, nullptr);
    engine::ScrollSnap* snap = menu->GamesScroll->ScrollSnap.get();
    h.Step(2);
    EXPECT_TRUE(h.Find("InputBlocker"));  // shielded during the intro
    h.StepSeconds(2.5f);
    EXPECT_FALSE(h.Find("InputBlocker"));
    EXPECT_EQ(snap->targetPanel(), 2);  // no game yet: from panel 1 one on, to the shape sorter
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/main_menu.png"));

    // A game not in this build: centred, a tap does not open anything.
    ASSERT_TRUE(h.Tap("Xylophone_button"));
    h.StepSeconds(1);
    EXPECT_EQ(snap->targetPanel(), 1);
    ASSERT_TRUE(h.Tap("Xylophone_button"));
    EXPECT_FALSE(h.Find("InputBlocker"));
    EXPECT_TRUE(h.log.Contains("Xylophone is not in this build yet"));

    ASSERT_TRUE(h.Tap("ShapeSorter_button"));
    h.StepSeconds(1);
    EXPECT_EQ(snap->targetPanel(), 2);
    EXPECT_FALSE(h.Find("InputBlocker"));  // the side tap only centred it
    ASSERT_TRUE(h.Tap("ShapeSorter_button"));
    EXPECT_TRUE(h.Find("InputBlocker"));  // leaving for the game
    engine::SceneManager::Reset();
}

}  // namespace
}  // namespace Tumblewick::Menu
