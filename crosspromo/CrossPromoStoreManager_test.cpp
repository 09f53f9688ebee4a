/*
 * Checks the store controller first through its two static size functions, then in whole scenes
 * driven by a test harness. Enter walks the path the app takes: a loader is filled with games and
 * told how the store is entered, then the store scene is built with a test gate. After that the
 * tests read the box names in order, tap objects by name, pass or close the gate, and compare the
 * opened links and the active scene.
 */
#include "crosspromo/CrossPromoStoreManager.hpp"

#include <gtest/gtest.h>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoStoreGameBox.hpp"
#include "crosspromo/CrossPromoStoreScene.hpp"
#include "crosspromo/CrossPromoTemplates.hpp"
#include "crosspromo/testing/CrossPromoRig.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/JsonLines.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/testing/GateRig.hpp"

namespace Quenzibo::CrossPromo {
namespace {

using test::Game;
using test::Offer;

TEST(CrossPromoStoreLayout, GridSizesAndMarginsFollowTheGridAndSafeAreaWidths) {
    // At a width of 1000, two paddings and two gaps of 50 leave 800 for three tiles of 266.667,
    // each 1.3 times as high. The banner has only the paddings beside it, so 900 remain.
    auto g = CrossPromoStoreManager::GridSizesFor(1000);
    EXPECT_FLOAT_EQ(g.spacing, 50);
    EXPECT_NEAR(g.tileWidth, 266.667f, 1e-3);
    EXPECT_NEAR(g.tileHeight, 346.667f, 1e-3);
    EXPECT_NEAR(g.bannerWidth, 900, 1e-3);
    EXPECT_NEAR(g.bannerHeight, 527.344f, 1e-3);
    EXPECT_EQ(g.padding, 50);
    struct Case {
        float width;
        bool turned;
        float mh;
    };
    // The sideways margin is 40 units at 1080, the plain 0.025 at 1000 and nothing once turned.
    // The other margin is worked out from the width as well: 1080 * 0.025 = 27 units, or 0.018 of
    // the body's 1500.
    for (Case c : {Case{1080, false, 40.0f / 1080}, Case{1000, false, 0.025f}, Case{900, true, 0}}) {
        SCOPED_TRACE(c.width);
        engine::Vec2 m = CrossPromoStoreManager::Margins(c.width, 1500, 0.025f, c.turned);
        EXPECT_NEAR(m.x, c.mh, 1e-6);
        EXPECT_NEAR(m.y, c.width * 0.025f / 1500, 1e-6);
    }
    EXPECT_EQ(CrossPromoStoreManager::Margins(0, 0, 0.025f, false).y, 0);  // no division by nothing
}

// The store scene as the app builds it, with the test's gate, entered through the button or the strip.
struct StoreTest : ::testing::Test {
    StoreTest() {
        engine::Application::SetHeadless(true);
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::SetBuildList({});
        RegisterCrossPromoTemplates();
    }
    ~StoreTest() override { engine::SceneManager::SetBuildList({}); }
    // An index of -1 with an empty strip name stands for the "More Games" button; an index with a
    // bundle such as "g0" stands for a tap in the strip. The loader made in the first scene has to
    // outlive it, since a test still reads its index after the store has been built in the second.
    void Enter(const std::vector<engine::Json>& games, int featuredIndex, const std::string& fromStrip) {
        sdk::Platform::Start(sdk::test::TestProfile(test::ProfileWith(Offer(games))));
        h.BuildScene(
            [&] { loader = engine::GameObject::Create("Loader")->AddComponent<CrossPromoInfoLoader>(); });
        h.Step();
        loader->FillFromJson(Offer(games));
        loader->GoToStoreScene(featuredIndex, fromStrip);  // the store is not in this build list
        h.BuildScene(
            [&] {
                rig.AddManager();
                store = BuildCrossPromoStoreScene([&](engine::GameObject*) { gate.Add(rig); }, "MainMenu");
            },
            Utilities::_DefaultCrossPromoStoreSceneName);
        // Time for the boxes to get their pictures and for the covers to fade; the tiles' buttons
        // take no tap before that.
        h.StepSeconds(1.5f);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto& box : store->gameBoxes())
            if (box) names.push_back(box->name());
        return names;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The step after the
    // last digit lets the gate's action run before the links are counted.
    void PassGate() {
        for (char c : std::string("1980")) ASSERT_TRUE(h.Tap(std::string("Digit") + c));
        h.Step();
    }
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    Quenzibo::test::GateRig gate;
    CrossPromoInfoLoader* loader = nullptr;
    CrossPromoStoreManager* store = nullptr;
};

std::vector<engine::Json> Games(int n, std::vector<int> featured = {}) {
    std::vector<engine::Json> games;
    for (int i = 0; i < n; ++i)
        games.push_back(Game("g" + std::to_string(i), 0,
                             std::find(featured.begin(), featured.end(), i) != featured.end()));
    return games;
}

TEST_F(StoreTest, SevenGamesWithoutAFeaturedOneFillRowsOfThreeThreeAndOne) {
    Enter(Games(7), -1, "");
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"StoreGame_g0", "StoreGame_g1", "StoreGame_g2", "StoreGame_g3",
                                        "StoreGame_g4", "StoreGame_g5", "StoreGame_g6"}));
    std::vector<int> perRow;
    for (auto& child : store->m_gridGO->children())
        perRow.push_back(static_cast<int>(child->children().size()));
    EXPECT_EQ(perRow, (std::vector<int>{3, 3, 1}));
}

TEST_F(StoreTest, EnteredThroughTheButtonTheFirstFeaturedGameTakesTheBannerAndNoTile) {
    // Games 2 and 5 are featured and the index is -1, so the first of them is chosen and written
    // back to the loader. The other one stays an ordinary tile.
    Enter(Games(6, {2, 5}), -1, "");
    auto names = Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "StoreFeatured_g2");
    EXPECT_EQ(std::count(names.begin(), names.end(), "StoreGame_g2"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "StoreGame_g5"), 1);
    EXPECT_EQ(loader->m_featuredIndex, 2);
}

TEST_F(StoreTest, ATileOpensItsStoreLinkWithCampaignParametersOnlyAfterTheGatePasses) {
    Enter(Games(3), -1, "");
    // The tiles are uncovered once their pictures (here the placeholder) are shown.
    ASSERT_TRUE(h.Tap("StoreGame_g1"));
    h.Step();
    EXPECT_TRUE(gate.gate->popup()->isOpen());
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    PassGate();
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0],
              "https://play.example/store/apps/details?id=g1&pcn=CP_STR.Tumblewick&pscn=StoreButton");
}

TEST_F(StoreTest, ClosingTheGateOpensNothing) {
    Enter(Games(3), -1, "");
    ASSERT_TRUE(h.Tap("StoreGame_g0"));
    h.Step();
    gate.gate->popup()->Close();
    h.StepSeconds(1);
    // The digits go straight to the gate, without taps: even the right answer must find no waiting
    // action once the popup has been closed.
    for (char c : std::string("1980")) gate.gate->EnterDigit(c - '0');
    h.Step();
    EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(StoreTest, EnteredFromTheStripTheBannerShowsThatGameAndLinksCarryItsBundle) {
    Enter(Games(3, {0, 2}), 0, "g0");
    EXPECT_EQ(Names()[0], "StoreFeatured_g0");
    auto* tile = h.Find("StoreGame_g1")->GetComponent<CrossPromoStoreGameBox>();
    EXPECT_EQ(tile->Link(), "https://play.example/store/apps/details?id=g1&pcn=CP_BNR.Tumblewick&pscn=g0");
}

TEST_F(StoreTest, FromTheStripWithoutFeaturedGamesEveryGameHasATile) {
    // Index 1 is a valid place in the list, but with no game marked as featured it brings no
    // banner, and g1 keeps its tile.
    Enter(Games(3), 1, "g1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"StoreGame_g0", "StoreGame_g1", "StoreGame_g2"}));
}

TEST_F(StoreTest, MoreGamesOpensTheMakersPageAfterTheGateAndSendsWhereTheStoreWasEnteredFrom) {
    Enter(Games(2), 0, "g0");
    EXPECT_EQ(store->m_moreGamesText->text, "More Games");
    ASSERT_TRUE(h.Tap("MoreGamesButton"));
    h.Step();
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    PassGate();
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0], "https://play.example/store/apps/dev?id=42");
}

TEST_F(StoreTest, TheBackKeyClosesTheGateFirstAndThenLeadsBack) {
    engine::SceneManager::SetBuildList({{"MainMenu", [] {}}});
    Enter(Games(2), -1, "");
    ASSERT_TRUE(h.Tap("MoreGamesButton"));
    h.Step();
    // The first press is used up by the open gate and the scene stays; the second one reaches the
    // store.
    h.PressBack();
    h.StepSeconds(0.5f);
    EXPECT_FALSE(gate.gate->popup()->isOpen());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Utilities::_DefaultCrossPromoStoreSceneName);
    h.PressBack();
    h.StepSeconds(0.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");  // nothing recorded: the fallback
    EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(StoreTest, BackLeadsToTheRecordedSceneAndRestoresTheStartingOrientation) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // Both scenes are in the list, so arriving in Elsewhere shows that the recorded name wins over
    // the fallback MainMenu.
    engine::SceneManager::SetBuildList({{"MainMenu", [] {}}, {"Elsewhere", [] {}}});
    engine::Prefs::SetString(Utilities::_PP_backSceneKey, "Elsewhere");
    Enter(Games(2), -1, "");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    store->ClickBackButton();
    h.StepSeconds(0.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Elsewhere");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace Quenzibo::CrossPromo
