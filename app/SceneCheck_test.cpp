// The scene check over the whole build list: every scene, in every language of the app, has every
// picture, clip, voice, text code and catalogue entry it names. And the check itself catches a scene
// that names what the content lacks.
#include "app/SceneCheck.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "app/AppTemplates.hpp"
#include "app/SceneList.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/Platform.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/localization/SetText.hpp"
#include "shell/game/TumblewickBaseGame.hpp"
#include "shell/testing/AudioScene.hpp"

using namespace Tumblewick::App;
using engine::SystemLanguage;

namespace engine {
// Test names and failures show the language by name.
void PrintTo(SystemLanguage language, std::ostream* out) {
    *out << SystemLanguageName(language);
}
}  // namespace engine

namespace {

std::vector<engine::SceneEntry> AppList() {
    std::string error;
    return BuildList(GameModules(), error).value();
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : AppList()) names.push_back(entry.name);
    return names;
}

// The app as main starts it, with `extra` scenes at the end of its build list.
struct AppScenes {
    Tumblewick::test::ContentRoots roots;  // before the harness, whose renderer reads the gathered sprites
    engine::test::Harness h;
    explicit AppScenes(std::vector<engine::SceneEntry> extra = {}) {
        sdk::Platform::Start(sdk::DeviceProfile::Default());
        RegisterAppTemplates();
        auto list = AppList();
        for (auto& entry : extra) list.push_back(std::move(entry));
        engine::SceneManager::SetBuildList(std::move(list));
    }
};

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) text += "\n  " + p;
    return text;
}

struct EveryScene : ::testing::TestWithParam<std::tuple<std::string, SystemLanguage>> {};

TEST_P(EveryScene, HasAllTheContentItNames) {
    const auto& [scene, language] = GetParam();
    AppScenes app;
    auto problems = SceneCheck::Run(scene, language, 4);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

INSTANTIATE_TEST_SUITE_P(SceneCheck, EveryScene,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()),
                                            ::testing::ValuesIn(AppLanguages())),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    engine::SystemLanguageName(std::get<1>(info.param));
                         });

// A game of the check's own that has no catalogue entry.
struct Orphan : Tumblewick::Games::TumblewickBaseGame {
    void StartGame() override {}
};

// A small scene that names a picture and a text code.
void BuildPictureAndLabel(const std::string& sprite, const std::string& textCode) {
    AddAppServicesInstancer();
    engine::GameObject* canvas = engine::CreateSceneCanvas("Canvas", engine::Color::White());
    engine::CreateUIObject("Piece", canvas, {100, 100})->AddComponent<engine::Image>()->setSprite(sprite);
    auto* label = engine::CreateUIObject("Label", canvas, {300, 100});
    label->AddComponent<engine::Text>();
    label->AddComponent<Quenzibo::SetText>()->SetTextCode(textCode);
}

// A misspelt picture and text code, and a game the catalogue does not know.
void BuildBadScene() {
    BuildPictureAndLabel("shape_strar", "GAME_SHAPE_SORTR");
    engine::GameObject::Create("Game")->AddComponent<Orphan>();
}

TEST(SceneCheck, NamesTheSceneTheLanguageAndEveryMissingKey) {
    AppScenes app(
        {{"Bad", BuildBadScene}, {"Good", [] { BuildPictureAndLabel("shape_star", "GAME_SHAPE_SORTER"); }}});
    auto problems = SceneCheck::Run("Bad", SystemLanguage::French, 1);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "Bad in French: missing picture \"shape_strar\""),
              problems.end())
        << Lines(problems);
    EXPECT_NE(
        std::find(problems.begin(), problems.end(), "Bad in French: missing text code \"GAME_SHAPE_SORTR\""),
        problems.end())
        << Lines(problems);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "Bad in French: missing game data of \"Game\""),
              problems.end())
        << Lines(problems);
    EXPECT_EQ(std::count(problems.begin(), problems.end(), "Bad in French: missing picture \"shape_strar\""),
              1)
        << "each problem once";

    EXPECT_EQ(SceneCheck::Run("Good", SystemLanguage::German, 1), std::vector<std::string>{})
        << "the game's own picture comes from its content folder";
    EXPECT_EQ(SceneCheck::Run("Nowhere", SystemLanguage::English, 1),
              std::vector<std::string>{"Nowhere in English: not in the build list"});
}

TEST(SceneCheck, ReadsEachReportOfMissingContent) {
    using engine::LogLevel;
    const struct {
        const char* line;
        std::optional<std::string> missing;
    } cases[] = {
        {"[SpriteLibrary.Get] no sprite named \"dog\"; add it to a manifest under assets", "picture \"dog\""},
        {"[Resources.Load] Nothing found at 'Sounds/pops'", "clip or resource \"Sounds/pops\""},
        {"Audio asset \"popp\" doesn't exist.", "sound \"popp\""},
        {"Localized Asset with key \"Shape_Strar\" not found.\nIt either...", "voice \"Shape_Strar\""},
        {"[Localization.GetText] 'MENU_LETS_PLAI' NOT FOUND", "text code \"MENU_LETS_PLAI\""},
        {"[Localization.GetText] No text of 'HELLO' in Russian or its fallbacks", "text code \"HELLO\""},
        {"[TumblewickBaseGame.Start] 'Market_Manager' has no GameData", "game data of \"Market_Manager\""},
        {"[Menu_GamesScroll.ApplyGamesOrder] place 12 is past the last panel", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneCheck::Missing({LogLevel::Warning, c.line}), c.missing) << c.line;
    EXPECT_EQ(SceneCheck::Missing({LogLevel::Info, "[SpriteLibrary.Get] no sprite named \"dog\""}),
              std::nullopt);
}

}  // namespace
