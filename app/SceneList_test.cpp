/*
 * Runs the app's real build list in a test harness, from the splash to a load through the scene
 * loader, and checks how the list itself is put together. The fixture goes through the start-up
 * steps and records scene changes, so a test can compare the order of scenes as well as the active
 * one. Tests step the harness until a condition holds or a time limit passes. The last two need no
 * fixture and call BuildList directly.
 */
#include "app/SceneList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/AppTemplates.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/Platform.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "services/scenes/Splash_Plimsy.hpp"

using namespace Tumblewick::App;
using Tumblewick::Game;
using Tumblewick::Games::GameModule;

namespace {
// A run as main starts one: the content folders, the default device profile, the app-wide templates
// and the build list (with one more scene, "Next", for a load through the scene loader).
struct Run : ::testing::Test {
    engine::test::Harness h;
    std::vector<std::string> scenes;

    // The order matters: the content roots are set before any scene is built, and the build list
    // before LoadScene(0), which picks its scene by index.
    void SetUp() override {
        engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR});
        sdk::Platform::Start(sdk::DeviceProfile::Default());
        RegisterAppTemplates();
        std::string error;
        auto list = BuildList(GameModules(), error).value();
        // Added at the end, so that the splash stays at index 0 and the start-up scene at 1.
        list.push_back({"Next", [] {}});
        engine::SceneManager::SetBuildList(std::move(list));
        // Listening starts before the first load, which makes "Splash" the first name in `scenes`.
        engine::SceneManager::activeSceneChanged.Add(
            [this](engine::SceneInfo, engine::SceneInfo now) { scenes.push_back(now.name); });
        engine::SceneManager::LoadScene(0);
    }
    // The roots are global, so later tests in the same program would otherwise inherit these
    // folders.
    void TearDown() override { engine::Resources::SetRoots({"assets"}); }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    // Reads the prefs file itself, not the values in memory. A file that cannot be read gives an
    // empty text, in which no key is found.
    static std::string Stored() { return engine::Files::ReadText(engine::Prefs::path()).value_or(""); }
};
}  // namespace

TEST_F(Run, TheSplashSingsItsJingleThenTheStartUpSceneAndLoadsPassTheLoadingScene) {
    ASSERT_EQ(Active(), "Splash");
    auto* splash = engine::GameObject::Find("Badge");
    ASSERT_NE(splash, nullptr);
    auto* jingle = splash->GetComponent<engine::AudioSource>();
    ASSERT_NE(jingle->clip(), nullptr) << "the jingle is part of the content";
    h.StepSeconds(0.2f);
    EXPECT_TRUE(jingle->isPlaying()) << "the splash animation starts it";
    float length = jingle->clip()->length();
    ASSERT_TRUE(h.StepUntil([] { return Active() != "Splash"; }, length + 1));
    // The clock also counts the 0.2 s stepped above, so this shows that the splash lasts as long
    // as its jingle.
    EXPECT_NEAR(engine::Time::time(), length, 0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Splash", engine::SceneManager::NameOf(1)}));

    h.Step();
    auto* loader = Quenzibo::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr) << "an app-wide service";
    ASSERT_TRUE(loader->LoadScene("Next"));
    ASSERT_TRUE(h.StepUntil([] { return Active() == "LoadingScene"; }, 2));
    if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
        h.StepSeconds(0.1f);
        engine::CanvasDrawPass::SaveScreenshot(engine::Files::Join(dir, "loading_scene.png"));
    }
    ASSERT_TRUE(h.StepUntil([] { return Active() == "Next"; }, 2));
    EXPECT_EQ(scenes.back(), "Next");
    // The entry just before the last: no other scene came between the loading scene and the
    // target.
    EXPECT_EQ(scenes[scenes.size() - 2], "LoadingScene");
    EXPECT_EQ(loader->loadedScene(), "Next");
}

TEST_F(Run, TheStoreIsWrittenWhenTheAppPausesAndWhenItQuits) {
    ASSERT_TRUE(h.StepUntil([] { return Active() != "Splash"; }, 5));
    h.Step();
    engine::Prefs::SetInt("paused_value", 1);
    engine::Engine::SetPaused(true);
    EXPECT_NE(Stored().find("paused_value"), std::string::npos);
    engine::Engine::SetPaused(false);
    // A second key, set after the pause has had its write, so that finding it in the file takes a
    // further write.
    engine::Prefs::SetInt("quit_value", 1);
    engine::World::Get().BroadcastQuit();
    EXPECT_NE(Stored().find("quit_value"), std::string::npos);
    EXPECT_TRUE(h.log.Contains("[DataSaver] The app quits: data saved"));
}

// The app's scenes, then one a game, named as the catalogue names the game.
TEST(BuildList, EveryGameOfTheListIsASceneNamedByTheCatalogue) {
    std::string error;
    auto list = BuildList(GameModules(), error);
    ASSERT_TRUE(list) << error;
    std::vector<std::string> names;
    for (const auto& entry : *list) names.push_back(entry.name);
    std::vector<std::string> expected = {"Splash", "SystemsLoaderScene", "LoadingScene", "MainMenu",
                                         "QNZ_CrossPromoStore"};
    // BuildList names a scene by its catalogue entry and this line by GameName, so the two must
    // agree for every game.
    for (const GameModule& game : GameModules()) expected.emplace_back(Tumblewick::GameName(game.game));
    EXPECT_EQ(names, expected);
    // Fails when the game list is empty, which the comparison above would let pass.
    EXPECT_NE(std::find(names.begin(), names.end(), "ShapeSorter"), names.end());
}

TEST(BuildList, AnUnknownOrRepeatedGameIsAnErrorAtStart) {
    auto build = [] {};
    // Market repeats with another game in between, so comparing neighbours would not be enough.
    // The builder is never called, as BuildList only stores it.
    const struct {
        std::vector<GameModule> games;
        std::string error;
    } cases[] = {
        {{{static_cast<Game>(42), build}}, "a game the catalogue does not know (42)"},
        {{{static_cast<Game>(-1), build}}, "a game the catalogue does not know (-1)"},
        {{{Game::Market, nullptr}}, "gives Market no scene builder"},
        {{{Game::Market, build}, {Game::Xylophone, build}, {Game::Market, build}}, "names Market twice"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BuildList(c.games, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
