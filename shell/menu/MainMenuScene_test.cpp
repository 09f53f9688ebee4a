// The main menu scene as a child meets it: shielded during the intro, then on the panel after the
// last game; a side panel only comes to the centre, the centred one opens its game, and a game that is
// not in the build yet does not open. With the app's services, as a parent meets it: settings and the
// parents' panel behind the gate, the language and the back key; and the centred game's song.
#include "shell/menu/MainMenuScene.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/Text.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/popups/StandardPopups.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"
#include "shell/menu/Menu_Manager.hpp"
#include "shell/testing/AudioScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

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
    // Every panel at the smallest size until the glide, which grows the centred one.
    EXPECT_EQ(snap->maxScale, 0.75f);
    EXPECT_NEAR(snap->Panels()[1]->localScale().x, 0.75f, 1e-4f);
    h.StepSeconds(2.5f);
    EXPECT_FALSE(h.Find("InputBlocker"));
    EXPECT_EQ(snap->targetPanel(), 2);  // no game yet: from panel 1 one on, to the shape sorter
    EXPECT_NEAR(snap->maxScale, 1, 1e-4f);
    EXPECT_NEAR(snap->Panels()[2]->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(snap->Panels()[1]->localScale().x, 0.75f, 1e-4f);
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot(engine::Files::Join(h.dataDir(), "main_menu.png")));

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

using L = engine::SystemLanguage;

// The menu as the app opens it: the app-wide services first (the popup stack, the texts in the app's
// languages, audio, the scene transitions), then the menu scene, stepped past its intro.
struct MenuWithServices : ::testing::Test {
    engine::test::Harness h;
    Tumblewick::test::ContentRoots roots;
    TWAudioManager* audio = nullptr;
    Quenzibo::Localization* texts = nullptr;
    SceneTransitioner* transitioner = nullptr;
    Menu_Manager* menu = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::SetBuildList({{"MainMenu", BuildMainMenuScene}, {"ShapeSorter", [] {}}});
        h.BuildScene(
            [&] {
                GameObject* services = GameObject::Create("Services");
                GameObject::DontDestroyOnLoad(services);
                Quenzibo::BuildPopupManager(GameObject::Create("PopupManager", services));
                audio = Tumblewick::test::BuildAudioServices();
                for (const char* name : {"Localization", "LocalizedAssets", "AudioManager"})
                    GameObject::Find(name)->SetParent(services);
                texts = GameObject::Find("Localization")->GetComponent<Quenzibo::Localization>();
                texts->_languages = {L::English,    L::Spanish, L::French,  L::Italian,
                                     L::Portuguese, L::German,  L::Russian, L::Indonesian};
                transitioner = BuildSceneTransitioner(GameObject::Create("SceneTransitioner", services));
            },
            "Boot");
        h.BuildScene(BuildMainMenuScene, "MainMenu");
        menu = Menu_Manager::Instance();
        ASSERT_NE(menu, nullptr);
        h.StepSeconds(3);
        ASSERT_FALSE(h.Find("InputBlocker")) << "past the intro";
    }
    void TearDown() override { engine::SceneManager::Reset(); }

    static Quenzibo::Popup* Gate() { return Quenzibo::AgeVerification::Instance()->popup(); }
    void TypeYear(const char* year) {
        for (const char* c = year; *c; ++c) ASSERT_TRUE(h.Tap(std::string("Digit") + *c));
        h.StepSeconds(1);
    }
    void OpenSettings() {
        ASSERT_TRUE(h.Tap("SettingsButton"));
        h.StepSeconds(1);
        TypeYear("1980");
        ASSERT_TRUE(menu->_settingsPopup->IsOpen());
    }
    // What the music player plays: the clip of its active source while it sounds, else none.
    std::shared_ptr<engine::AudioClip> Playing() const {
        engine::AudioSource* source = audio->activeMusicJuke();
        return source && source->isPlaying() ? source->clip() : nullptr;
    }
    // Where a picture goes: TW_SCREENSHOT_DIR when set (to look at it), else the data folder.
    std::string Shot(const std::string& name) const {
        const char* dir = std::getenv("TW_SCREENSHOT_DIR");
        return engine::Files::Join(dir ? dir : h.dataDir(), name + ".png");
    }
};

TEST_F(MenuWithServices, TheGrownUpsButtonsAreBigAndInTheTopCornersClearOfThePanels) {
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot(Shot("main_menu_services")));
    auto gear = h.ScreenRect("SettingsButton");
    auto family = h.ScreenRect("ParentsButton");
    ASSERT_TRUE(gear && family);
    for (const engine::Rect& corner : {*gear, *family}) {
        EXPECT_GE(std::min(corner.width, corner.height), 120);
        EXPECT_GE(corner.y, 720 * 0.75f) << "along the top";
        for (auto& item : menu->GamesScroll->_items) {
            auto panel = h.ScreenRect(item->gameObject()->name());
            ASSERT_TRUE(panel);
            EXPECT_FALSE(corner.Overlaps(*panel)) << item->gameObject()->name();
        }
    }
    EXPECT_GE(gear->x, 1280 * 0.85f) << "the gear on the right";
    EXPECT_LE(family->x + family->width, 1280 * 0.15f) << "the parents' button on the left";
}

TEST_F(MenuWithServices, SettingsOpenOnlyThroughTheGateAndTheBackKeyClosesThemBeforeOfferingToLeave) {
    ASSERT_TRUE(h.Tap("SettingsButton"));
    h.StepSeconds(1);
    EXPECT_TRUE(Gate()->isOpen());
    EXPECT_FALSE(menu->_settingsPopup->IsOpen());
    TypeYear("2021");  // a child's year
    EXPECT_FALSE(menu->_settingsPopup->IsOpen());
    TypeYear("1980");
    EXPECT_FALSE(Gate()->isOpen());
    EXPECT_TRUE(menu->_settingsPopup->IsOpen());
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot(Shot("main_menu_settings")));

    h.PressBack();
    h.StepSeconds(1);
    EXPECT_FALSE(menu->_settingsPopup->IsOpen());
    EXPECT_FALSE(menu->_exitPopup->IsOpen()) << "the press that closes the settings does no more";
    h.PressBack();
    h.StepSeconds(1);
    EXPECT_TRUE(menu->_exitPopup->IsOpen());
    ASSERT_TRUE(engine::CanvasDrawPass::SaveScreenshot(Shot("main_menu_exit")));

    ASSERT_TRUE(h.Tap("ExitNo"));
    h.StepSeconds(1);
    EXPECT_FALSE(menu->_exitPopup->IsOpen());
    EXPECT_FALSE(engine::Application::quitRequested());
    h.PressBack();
    h.StepSeconds(1);
    ASSERT_TRUE(menu->_exitPopup->IsOpen());
    ASSERT_TRUE(h.Tap("ExitPopupCardClose"));
    h.StepSeconds(1);
    EXPECT_FALSE(menu->_exitPopup->IsOpen());
    h.PressBack();
    h.StepSeconds(1);
    ASSERT_TRUE(h.Tap("ExitYes"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuWithServices, TheParentsPanelOpensOnlyAfterAPass) {
    ASSERT_TRUE(h.Tap("ParentsButton"));
    h.StepSeconds(1);
    EXPECT_TRUE(Gate()->isOpen());
    ASSERT_TRUE(h.Tap("ParentalGateCardClose"));  // closed without passing
    h.StepSeconds(1);
    EXPECT_FALSE(Gate()->isOpen());
    EXPECT_FALSE(menu->_parentalPanel->activeInHierarchy());

    ASSERT_TRUE(h.Tap("ParentsButton"));
    h.StepSeconds(1);
    TypeYear("1980");
    EXPECT_TRUE(menu->_parentalPanel->activeInHierarchy());
    EXPECT_FALSE(menu->_settingsPopup->IsOpen());
}

TEST_F(MenuWithServices, TheLanguageScrollShowsEachLanguageInItsOwnWordsAndSetsTheOneItSettlesOn) {
    OpenSettings();
    auto name = [&](const char* panel) {
        return h.Find(panel)->FindChild("Name")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(name("Language_Russian"), "Русский");
    EXPECT_EQ(name("Language_Spanish"), "Español");
    auto* snap = h.Find("LanguageScroll")->GetComponent<engine::ScrollSnap>();
    EXPECT_EQ(snap->panelCount(), 8);
    EXPECT_EQ(snap->targetPanel(), 0);
    EXPECT_EQ(texts->language(), L::English);

    auto box = h.ScreenRect("LanguageScroll");
    ASSERT_TRUE(box);
    float y = box->y + box->height / 2;
    h.Drag(box->x + box->width * 0.8f, y, box->x + box->width * 0.2f, y, 0.3f);
    h.StepSeconds(1.5f);
    EXPECT_EQ(texts->language(), L::Spanish);
    EXPECT_EQ(h.Find("SettingsTitle")->GetComponent<engine::Text>()->text, "Ajustes");

    struct Case {
        const char* arrow;
        L after;
    };
    for (Case c : {Case{"LanguageNext", L::French}, Case{"LanguagePrevious", L::Spanish},
                   Case{"LanguagePrevious", L::English}, Case{"LanguagePrevious", L::Indonesian},
                   Case{"LanguageNext", L::English}}) {
        ASSERT_TRUE(h.Tap(c.arrow));
        h.StepSeconds(1.5f);
        EXPECT_EQ(texts->language(), c.after) << c.arrow << " to " << engine::SystemLanguageName(c.after);
    }
}

TEST_F(MenuWithServices, TheCentredPanelsSongPlaysThroughTheJukebox) {
    ASSERT_TRUE(menu->Jukebox);
    auto song = [](Game g) { return GameDataOf(g)->BackgroundSong(); };
    ASSERT_NE(song(Game::ShapeSorter), nullptr);
    EXPECT_EQ(Playing(), song(Game::ShapeSorter)) << "the intro ends on the shape sorter";

    ASSERT_TRUE(h.Tap("LetsPlayCloud"));  // a panel without a song
    h.StepSeconds(1);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_TRUE(menu->Jukebox->Paused());

    ASSERT_TRUE(h.Tap("Xylophone_button"));
    h.StepSeconds(1);
    EXPECT_EQ(Playing(), song(Game::Xylophone));
    EXPECT_FALSE(menu->Jukebox->Paused());

    transitioner->TransitionToScene("ShapeSorter");
    h.Step();
    EXPECT_EQ(Playing(), nullptr) << "leaving the menu stops its song";
}

}  // namespace
}  // namespace Tumblewick::Menu
