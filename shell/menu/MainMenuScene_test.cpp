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
#include "shell/menu/Menu_GamesScrollItem.hpp"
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
    EXPECT_EQ(snap->minScale, 1);         // every panel the same size until the glide
    h.StepSeconds(2.5f);
    EXPECT_FALSE(h.Find("InputBlocker"));
    EXPECT_EQ(snap->targetPanel(), 2);  // no game yet: from panel 1 one on, to the shape sorter
    EXPECT_NEAR(snap->minScale, 0.75f, 1e-4f);
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/main_menu.png"));

    // A game not in this build: centred, a tap does not open anything.
    ASSERT_TRUE(h.Tap("LetsPlayCloud"));
    h.StepSeconds(1);
    ASSERT_TRUE(h.Tap("Xylophone_button"));
    h.StepSeconds(1);
    EXPECT_EQ(snap->targetPanel(), 0);
    ASSERT_TRUE(h.Tap("Xylophone_button"));
    EXPECT_FALSE(h.Find("InputBlocker"));
    EXPECT_TRUE(h.log.Contains("Xylophone is not in this build yet"));

    ASSERT_TRUE(h.Tap("LetsPlayCloud"));
    h.StepSeconds(1);
    EXPECT_EQ(snap->targetPanel(), 1);
    EXPECT_FALSE(h.Find("InputBlocker"));  // the side tap only centred it
    ASSERT_TRUE(h.Tap("LetsPlayCloud"));   // centred: on to the shape sorter, which opens
    h.StepSeconds(1);
    EXPECT_EQ(snap->targetPanel(), 2);
    EXPECT_TRUE(h.Find("InputBlocker"));  // leaving for the game
    engine::SceneManager::Reset();
}

TEST(MainMenuScene, ACloudWithNoGameAfterItOpensNothing) {
    engine::Screen::SetSize(1280, 720);
    engine::test::Harness h;
    engine::SceneManager::SetBuildList({{"MainMenu", BuildMainMenuScene}, {"ShapeSorter", [] {}}});
    h.BuildScene(BuildMainMenuScene, "MainMenu");
    Menu_GamesScroll* scroll = Menu_Manager::Instance()->GamesScroll.get();
    // The cloud moved to the end: there is no panel after it.
    auto& items = scroll->_items;
    engine::Handle<Menu_GamesScrollItem> cloud = items[1];
    items.erase(items.begin() + 1);
    items.push_back(cloud);
    cloud->gameObject()->SetAsLastSibling();
    h.StepSeconds(3);
    int last = scroll->ItemCount() - 1;
    scroll->ScrollSnap->GoToPanel(last);
    h.StepSeconds(1);
    EXPECT_TRUE(
        h.log.Contains("ERROR: There's no GameButton at GamesScroll position " + std::to_string(last + 1)));
    ASSERT_TRUE(h.Tap("LetsPlayCloud"));
    h.StepSeconds(1);
    EXPECT_EQ(scroll->ScrollSnap->targetPanel(), last);
    EXPECT_FALSE(h.Find("InputBlocker"));  // still touchable
    EXPECT_TRUE(h.log.Contains("no game on the panel after the cloud"));
    engine::SceneManager::Reset();
}

}  // namespace
}  // namespace Tumblewick::Menu
