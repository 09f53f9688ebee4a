/*
 * Checks the strip, its boxes, the loader behind them and the "More Games" button in small scenes
 * driven step by step by a harness. Most of the strip tests go through Build, which puts the
 * loader in the scene before the strip and then steps 0.2 s, so that a ready list has already
 * become boxes when the test body goes on. The two button tests build their own scenes, because
 * they need no strip. The lists are handed straight to FillFromJson, which takes the place of the
 * loader's wait for the remote value.
 */
#include "crosspromo/CrossPromoBar.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoStoreButton.hpp"
#include "crosspromo/CrossPromoTemplates.hpp"
#include "crosspromo/testing/CrossPromoRig.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/JsonLines.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/ImageLibrary.hpp"
#include "sdk/testing/LoopbackHttpServer.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo::CrossPromo {
namespace {

using test::Game;
using test::Offer;

// The comparison is strict, so an exact fit loses a box: 11 boxes of 75 with 10 between them take
// 925, which gives 10 in a length of 925, and ten boxes of 100 without spaces do not fit in 1000,
// which gives 9. The cases with a size of 0 or below would let a plain count run on without end;
// they must give 0.
TEST(CrossPromoBarFit, BoxesAreCountedUpWhileTheyFitAndTheCountEndsForBoxesWithoutSize) {
    struct Case {
        float length, box, spacing;
        int expected;
    };
    const Case cases[] = {{1000, 75, 10, 11},  // 11·75 + 10·10 = 925 < 1000; 12·75 + 11·10 = 1010
                          {925, 75, 10, 10},  {50, 75, 10, 0},    {1000, 0, 0, 0},
                          {1000, 0, -5, 0},   {1000, -75, 10, 0}, {1000, 100, 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.box << " " << c.spacing);
        EXPECT_EQ(CrossPromoBar::FittingBoxes(c.length, c.box, c.spacing), c.expected);
    }
}

// A strip 1000 long and 100 thick in a scene with the loader already holding `games`.
struct BarTest : ::testing::Test {
    // The templates have to be registered before a scene is built, since the strip makes its boxes
    // while the scene is being stepped.
    BarTest() {
        engine::Application::SetHeadless(true);
        engine::Screen::SetSize(1000, 720);
        engine::SceneManager::SetBuildList({});
        RegisterCrossPromoTemplates();
    }
    // The build list is static and would outlive the fixture, so the scenes that a test put there
    // are taken out again.
    ~BarTest() override { engine::SceneManager::SetBuildList({}); }
    // With `ready` false the loader exists but holds no list, which leaves the strip waiting.
    // `alsoInScene` runs first, so the objects it creates are there before the loader looks for
    // them.
    void Build(const std::vector<engine::Json>& games, bool ready = true,
               const std::function<void()>& alsoInScene = {}) {
        h.BuildScene([&] {
            if (alsoInScene) alsoInScene();
            loader = engine::GameObject::Create("Loader")->AddComponent<CrossPromoInfoLoader>();
            if (ready) loader->FillFromJson(Offer(games));
            auto* canvas = engine::CreateUIObject("Canvas", nullptr, {1000, 720});
            canvas->AddComponent<engine::Canvas>();
            auto* stripObject = engine::CreateUIObject("Strip", canvas, {0, 100});
            auto* grid = engine::CreateUIObject("Grid", stripObject, {0, 0});
            engine::RectTransform::Of(grid)->setAnchors({0, 0}, {1, 1});
            grid->AddComponent<engine::GridLayoutGroup>()->constraintCount = 1;
            loading = engine::CreateUIObject("Loading", stripObject, {0, 0});
            strip = stripObject->AddComponent<CrossPromoBar>();
            strip->m_gridGO = grid;
            strip->m_loadingGO = loading;
        });
        h.StepSeconds(0.2f);
    }
    std::vector<int> Indices() {
        std::vector<int> out;
        // A handle whose box has been destroyed tests false and is left out, so the result names
        // living boxes only.
        for (auto& box : strip->boxes())
            if (box) out.push_back(box->Index());
        return out;
    }
    engine::test::Harness h;
    CrossPromoInfoLoader* loader = nullptr;
    CrossPromoBar* strip = nullptr;
    engine::GameObject* loading = nullptr;
};

// The loader sorts the strip games by position and puts the store-only one last: a, b, c, store.
// The boxes therefore carry the ordered indices 0 to 2, not the places 2, 3 and 0 that these games
// have in the list given here.
TEST_F(BarTest, ThreeStripGamesInRoomForElevenGiveThreeBoxesInTheirOrder) {
    Build({Game("c", 3), Game("store", 0), Game("a", 1), Game("b", 2)});
    // The thickness of 100 times the ratio 0.75 gives 75, and the length of 1000 times 0.01 gives
    // 10.
    EXPECT_FLOAT_EQ(strip->gameBoxSize(), 75);
    EXPECT_FLOAT_EQ(strip->gameBoxSpacing(), 10);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(loading->activeSelf());
    // Laid out side by side in cells of 75 with 10 between them.
    std::vector<float> lefts;
    for (auto& box : strip->boxes()) {
        auto r = engine::RectTransformUtility::ScreenRectOf(box->gameObject());
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->width, 75);
        lefts.push_back(r->x);
    }
    EXPECT_FLOAT_EQ(lefts[1] - lefts[0], 85);
    EXPECT_FLOAT_EQ(lefts[2] - lefts[1], 85);
}

// Position 0 means store only, and a negative position keeps a game out of both the strip and the
// store, so neither game may get a box.
TEST_F(BarTest, WithoutStripGamesNoBoxAppearsAndTheLoadingSignHidesAFrameAfterTheList) {
    Build({Game("store", 0), Game("hidden", -1)}, false);
    EXPECT_TRUE(loading->activeSelf());
    loader->FillFromJson(Offer({Game("store", 0), Game("hidden", -1)}));
    EXPECT_TRUE(strip->boxes().empty());
    // The sign goes a frame after the list arrives, so one step is needed before it is checked.
    h.Step();
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(BarTest, AListThatNeverArrivesKeepsTheLoadingSign) {
    Build({}, false);
    // With the 0.2 s of Build this makes 3.2 s, below the 10 s after which the loader would read
    // the remote value by itself.
    h.StepSeconds(3);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(strip->boxes().empty());
}

TEST_F(BarTest, ATapSendsBannerClickAndEntersTheStoreWithThatGameFeatured) {
    sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
    Build({Game("first", 1), Game("second", 2)}, true, [] {
        engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    });
    // Box 1 stands for "second", as both games are in the strip in the order of their positions.
    // The loader keeps what the tap chose, and the store scene reads it from there.
    strip->boxes()[1]->Click();
    EXPECT_EQ(loader->m_featuredIndex, 1);
    EXPECT_EQ(loader->ClickedBannerGame(), "second");
    EXPECT_EQ(loader->StoreThrough(), StoreThrough::BannerGame);
    // Gives the event time to reach the file that is read below.
    h.StepSeconds(0.5f);
    bool sent = false;
    // The default makes a record without a name count as no match instead of failing the read.
    for (auto& record : engine::test::ReadJsonLines(engine::Files::Join(h.dataDir(), "events.jsonl")))
        sent = sent || record.value("name", "") == "BannerClick";
    EXPECT_TRUE(sent);
}

TEST_F(BarTest, DisablingDestroysTheBoxesAndAnIconAnswerAfterwardsDoesNothing) {
    // A windowed run does not wait for answers: the strip is gone before the slow server answers.
    sdk::test::LoopbackHttpServer server;
    server.Set("/slow.png", {.status = 404, .body = "", .contentType = "text/plain", .delayMs = 300});
    // Build must return while the answer is still on its way, which is why headless mode is
    // switched off before it.
    engine::Application::SetHeadless(false);
    Build({Game("a", 1, false, {server.Url("/slow.png")}), Game("b", 2)});
    ASSERT_EQ(strip->boxes().size(), 2u);
    strip->gameObject()->SetActive(false);
    h.Step();
    EXPECT_TRUE(strip->boxes().empty());
    // The answer takes real time, so the limit uses the steady clock; an answer that never comes
    // ends the loop after five seconds instead of hanging the run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sdk::ImageLibrary::pending() > 0 && std::chrono::steady_clock::now() < until) h.Step();
    // Shows that the request really went out. Without this check, the missing warning below could
    // also mean that no icon was ever asked for.
    EXPECT_EQ(server.RequestsOf("/slow.png"), 1);
    EXPECT_FALSE(h.log.Contains("Game icon not retrieved: " + server.Url("/slow.png")));
    engine::Application::SetHeadless(true);
    // The list is still ready in the loader, so enabling the strip again is enough to get both
    // boxes back.
    strip->gameObject()->SetActive(true);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
}

TEST_F(BarTest, SeveralIconsCycleEveryHalfSecondOfRealTimeAlsoWhileTheGameIsPaused) {
    sdk::test::LoopbackHttpServer server;
    std::vector<std::string> icons;
    // Each icon gets its own side length, so the size of the sprite tells which one is showing.
    for (int side : {2, 3, 4}) {
        std::string path = "/icon" + std::to_string(side) + ".png";
        auto png = engine::Texture2D(side, side, engine::Color::White()).EncodeToPNG();
        server.Set(path, {.body = std::string(png.begin(), png.end())});
        icons.push_back(server.Url(path));
    }
    Build({Game("cycling", 1, false, icons)});
    engine::Time::setTimeScale(0);
    auto side = [&] {
        auto* box = strip->boxes()[0].get();
        return static_cast<int>(box->m_gameIcon->sprite()->Size().x);
    };
    // Build ends 0.2 s in, before the first reload, so this reading is the icon loaded by
    // Initialize. The four readings that follow each come after one more reload.
    std::vector<int> seen = {side()};
    for (int i = 0; i < 4; ++i) {
        h.StepSeconds(0.5f);
        seen.push_back(side());
    }
    // The time scale is global, so it is put back before the check.
    engine::Time::setTimeScale(1);
    // The first reload shows the first icon again; the second icon comes after a second.
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 3, 4, 2}));
}

TEST_F(BarTest, AFailedIconShowsTheDefaultAndThatBoxIsNotChosenToDrawAttention) {
    Build({Game("a", 1), Game("b", 2, false, {"https://img.example/b.png"})});
    EXPECT_TRUE(h.log.Contains("[QNZ-CrossPromo] Game icon not retrieved:  - FAIL"));
    // Initialize set this flag to true when it found the game's record; the failed first load must
    // have cleared it.
    EXPECT_FALSE(strip->boxes()[0]->HasIcon());
}

// The "More Games" button in a scene with the loader and the texts service.
TEST_F(BarTest, TheMoreGamesButtonWaitsForTheListRecordsItsSceneAndOpensTheStore) {
    // Empty scenes will do, since the test only looks at which scene is active.
    engine::SceneManager::SetBuildList({{"MainMenu", [] {}}, {"QNZ_CrossPromoStore", [] {}}});
    CrossPromoStoreButton* button = nullptr;
    engine::GameObject *logo = nullptr, *spinner = nullptr;
    h.BuildScene(
        [&] {
            loader = engine::GameObject::Create("Loader")->AddComponent<CrossPromoInfoLoader>();
            auto* go = engine::CreateUIObject("MoreGamesButton", nullptr);
            logo = engine::CreateUIObject("Logo", go);
            spinner = engine::CreateUIObject("Spinner", go);
            auto* clouds = engine::CreateUIObject("Clouds", go)->AddComponent<engine::RawImage>();
            auto* label = engine::CreateUIObject("Label", go)->AddComponent<engine::Text>();
            button = go->AddComponent<CrossPromoStoreButton>();
            button->m_logoGO = logo;
            button->m_loadingGO = spinner;
            button->m_cloudsIMG = clouds;
            button->m_moreGamesText = label;
        },
        "MainMenu");
    h.Step();
    EXPECT_EQ(engine::Prefs::GetString(Utilities::_PP_backSceneKey), "MainMenu");
    EXPECT_FALSE(button->clickable());
    EXPECT_TRUE(spinner->activeSelf());
    button->ClickOfferwallButton();
    h.StepSeconds(0.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");  // a tap before the list: nothing
    // Filling the list raises its event before the call returns, so the button is checked without
    // a step in between.
    loader->FillFromJson(Offer({Game("a", 1)}));
    EXPECT_TRUE(button->clickable());
    EXPECT_TRUE(logo->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(button->m_moreGamesText->text, "More Games");
    button->ClickOfferwallButton();
    h.StepSeconds(0.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "QNZ_CrossPromoStore");
    // The loader can still be read here because it is kept across scene changes. No game was
    // tapped, so none is featured.
    EXPECT_EQ(loader->m_featuredIndex, -1);
    EXPECT_EQ(loader->StoreThrough(), StoreThrough::StoreButton);
}

TEST_F(BarTest, TheMoreGamesLabelFollowsTheAppsLanguageThenTheLoadersLanguage) {
    CrossPromoStoreButton* button = nullptr;
    Localization* texts = nullptr;
    h.BuildScene([&] {
        texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
        texts->_languages = {engine::SystemLanguage::English, engine::SystemLanguage::Spanish};
        loader = engine::GameObject::Create("Loader")->AddComponent<CrossPromoInfoLoader>();
        auto* go = engine::CreateUIObject("MoreGamesButton", nullptr);
        button = go->AddComponent<CrossPromoStoreButton>();
        button->m_moreGamesText = engine::CreateUIObject("Label", go)->AddComponent<engine::Text>();
    });
    h.Step();
    // Only the app's language changes here, so a label that followed the device would stay
    // English.
    texts->SetLanguage(engine::SystemLanguage::Spanish);  // the device stays English
    EXPECT_EQ(button->m_moreGamesText->text, "Más Juegos");
    texts->SetLanguage(engine::SystemLanguage::Japanese);  // not one of the eight: the loader's wins
    // The loader raises its language event inside this call, so the label is checked at once.
    loader->SetLanguage(LanguageCode::FR);
    EXPECT_EQ(button->m_moreGamesText->text, "Plus de Jeux");
}

}  // namespace
}  // namespace Quenzibo::CrossPromo
