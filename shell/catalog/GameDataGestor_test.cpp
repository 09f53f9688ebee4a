/*
 * Checks the catalogue's content and the gestor's run counter, last opened game and random
 * recommendation. The gestor tests go through one helper, which sets the scene list, builds a
 * scene holding a gestor and steps the harness, so that Awake and Start work on known data. The
 * scene list, preferences and resource roots are reached through static calls, so a test sets the
 * ones it depends on before it reads results.
 */
#include "shell/catalog/GameDataGestor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "shell/catalog/GameDataAssets.hpp"

using engine::GameObject;
using engine::Prefs;
using namespace Tumblewick;

namespace {
// A catalogue of `games`, all of them in the build unless `built` names the ones that are.
GameDataGestor* MakeCatalogue(engine::test::Harness& h, std::vector<GameDataPtr> games,
                              std::optional<std::vector<GameDataPtr>> built = std::nullopt) {
    std::vector<engine::SceneEntry> list;
    // Without `built` this walks a copy of `games`, so the original is still whole when it is
    // moved into the gestor below. A null entry has no scene name to list and is skipped.
    for (const GameDataPtr& game : built.value_or(games))
        if (game) list.push_back({game->SceneName(), [] {}});
    // Has to come before the gestor's Start, which filters the games against this list; set later,
    // the change would not reach the playable list.
    engine::SceneManager::SetBuildList(std::move(list));
    GameDataGestor* gestor = nullptr;
    h.BuildScene([&] {
        gestor = GameObject::Create("GameDataGestor")->AddComponent<GameDataGestor>();
        // Filled while the scene is being built, so that the games are there when Start reads
        // them.
        gestor->_gameDatas = std::move(games);
    });
    h.Step();
    return gestor;
}
}  // namespace

// Two scenes are listed, so ShapeSorter is found and Market is not. The value 10 is one past the
// last game.
TEST(GameCatalogue, AGameIsInTheBuildWhenItsSceneIsInTheBuildList) {
    engine::test::Harness h;
    engine::SceneManager::SetBuildList({{"MainMenu", [] {}}, {"ShapeSorter", [] {}}});
    EXPECT_TRUE(IsInBuild(Game::ShapeSorter));
    EXPECT_FALSE(IsInBuild(Game::Market));
    EXPECT_FALSE(IsInBuild(static_cast<Game>(10)));
    // The empty name ends IsInBuild before it reaches GameDataOf, the place that logs.
    EXPECT_FALSE(h.log.Contains("[GameDataAssets.GameDataOf]")) << "asking is not an error";
    engine::SceneManager::SetBuildList({});
}

// Walks the list by index, so a misplaced entry shows up as a game whose enumeration value differs
// from its position.
TEST(GameCatalogue, TenGamesInEnumerationOrderWithTheirContent) {
    engine::test::Harness h;
    // The sprite and song checks below load real content, so the roots have to be set before them.
    engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR});
    const auto& games = GameDataAssets();
    ASSERT_EQ(games.size(), 10u);
    std::set<std::string> scenes, keys;
    std::set<int> places;
    auto& sprites = engine::CanvasDrawPass::renderer()->Sprites();
    for (int i = 0; i < 10; ++i) {
        const GameData& g = *games[i];
        SCOPED_TRACE(g.SceneName());
        EXPECT_EQ(static_cast<int>(g.Game()), i);
        EXPECT_EQ(GameDataOf(g.Game()), games[i]);
        EXPECT_EQ(g.SceneName(), GameName(g.Game()));
        EXPECT_EQ(GameFromName(g.SceneName()), g.Game());
        EXPECT_TRUE(g.NameKey().starts_with("GAME_"));
        scenes.insert(g.SceneName());
        keys.insert(g.NameKey());
        places.insert(g.MenuPlace());
        // Compares each game with the next one in catalogue order. The remainder wraps the end
        // round: index 9 gives (9 + 1) % 10 = 0, so Xylophone is compared with Airplane.
        EXPECT_NE(g.MenuPanelColor(), GameDataOf(static_cast<Game>((i + 1) % 10))->MenuPanelColor());
        EXPECT_TRUE(sprites.Has(g.fields().screenshot));
        EXPECT_TRUE(sprites.Has(g.fields().menuParticleSprite));
        EXPECT_NE(g.Screenshot(), nullptr);
        EXPECT_NE(g.MenuParticleSprite(), nullptr);
        EXPECT_EQ(g.MenuParticleStartColor().mode, engine::MinMaxGradient::Mode::TwoColors);
        auto song = g.BackgroundSong();
        ASSERT_NE(song, nullptr);
        EXPECT_GT(song->length(), 5);
    }
    // A set drops duplicates, so ten scenes and ten keys left from ten insertions mean that none
    // is shared.
    EXPECT_EQ(scenes.size(), 10u);
    EXPECT_EQ(keys.size(), 10u);
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "one menu place a game";
    // The lower-case spelling finds no game, so the lookup by name minds its capitals.
    EXPECT_EQ(GameFromName("memoryanimals"), std::nullopt);
    // Unlike IsInBuild above, asking for the entry itself with a bad value is logged.
    EXPECT_EQ(GameDataOf(static_cast<Game>(10)), nullptr);
    EXPECT_TRUE(h.log.Contains("[GameDataAssets.GameDataOf]"));
    engine::Resources::SetRoots({"assets"});
}

// Each pass of the loop stands for one app run: the store is reopened, and the new gestor's Awake
// adds one to the saved count and saves it. Starting from no stored value, which reads as 0, the
// passes see 1, 2 and 3.
TEST(GameDataGestor, CountsAppRunsAndRemembersTheLastGameOfThisRun) {
    engine::test::Harness h;
    const std::string store = engine::Files::Join(h.dataDir(), "prefs.json");
    for (int run = 1; run <= 3; ++run) {
        Prefs::Open(store);  // a new run reads what the last one wrote to disk
        GameDataGestor* gestor = MakeCatalogue(h, GameDataAssets());
        EXPECT_EQ(gestor->GameSession(), run);
        // The opened flag and the last game live only in the gestor, so they start empty in each
        // run although the counter carries on.
        EXPECT_FALSE(gestor->HasOpenedGameThisSession());
        EXPECT_EQ(gestor->LastOpenedGameData(), nullptr);
        gestor->OpenedGame(GameDataOf(Game::Market));
        // A second game is opened to show that the later one replaces the earlier.
        gestor->OpenedGame(GameDataOf(Game::Rotavox));
        EXPECT_TRUE(gestor->HasOpenedGameThisSession());
        EXPECT_EQ(gestor->LastOpenedGameData(), GameDataOf(Game::Rotavox));
    }
    Prefs::Open(store);
    EXPECT_EQ(Prefs::GetInt("GAME_SESSION"), 3);

    Prefs::SetInt("GAME_SESSION", std::numeric_limits<int>::max());  // held at the top, never wrapped
    EXPECT_EQ(MakeCatalogue(h, GameDataAssets())->GameSession(), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("GAME_SESSION"), std::numeric_limits<int>::max());
}

// With ten playable games, nine are left for each current one, so 900 draws should give about 100
// apiece. The standard deviation is near 9.4, which puts the tolerance of 40 at more than four of
// them, and the fixed seed makes the draws repeatable.
TEST(GameDataGestor, RecommendsEveryOtherGameEquallyAndNeverTheCurrentOne) {
    engine::test::Harness h;
    engine::Random::Seed(11);
    GameDataGestor* gestor = MakeCatalogue(h, GameDataAssets());
    ASSERT_TRUE(gestor->CanRecommendGame());
    for (const GameDataPtr& current : GameDataAssets()) {
        std::map<Game, int> drawn;
        for (int i = 0; i < 900; ++i) {
            GameDataPtr pick = gestor->GetRandomRecommendedGame(current);
            ASSERT_NE(pick, nullptr);
            ASSERT_NE(pick, current);
            ++drawn[pick->Game()];
            // The current game is taken out for the draw and put back after it, so the length is
            // the same between calls.
            ASSERT_EQ(gestor->playableGames().size(), 10u);
        }
        EXPECT_EQ(drawn.size(), 9u);
        for (auto [game, count] : drawn) EXPECT_NEAR(count, 100, 40) << GameName(game);
    }
    // The order may differ by now, since a game that was taken out goes back at the end. A set
    // ignores the order and would fall below ten if a game had been lost and another doubled.
    std::set<GameDataPtr> still(gestor->playableGames().begin(), gestor->playableGames().end());
    EXPECT_EQ(still.size(), 10u) << "every game is still playable once";
}

TEST(GameDataGestor, OnlyGamesInTheBuildAreRecommended) {
    engine::test::Harness h;
    engine::Random::Seed(5);
    GameDataPtr sorter = GameDataOf(Game::ShapeSorter), market = GameDataOf(Game::Market),
                xylophone = GameDataOf(Game::Xylophone);
    // The built games are passed as sorter, market, xylophone, but the playable list follows
    // _gameDatas, so market comes first.
    GameDataGestor* gestor = MakeCatalogue(h, GameDataAssets(), {{sorter, market, xylophone}});
    EXPECT_EQ(gestor->playableGames(), (std::vector<GameDataPtr>{market, sorter, xylophone}));
    EXPECT_TRUE(gestor->CanRecommendGame());
    std::set<GameDataPtr> drawn;
    // With the sorter taken out, two games are left for 200 draws, so both are practically certain
    // to turn up.
    for (int i = 0; i < 200; ++i) drawn.insert(gestor->GetRandomRecommendedGame(sorter));
    EXPECT_EQ(drawn, (std::set<GameDataPtr>{market, xylophone}));

    // The sorter is the only playable game here, and CanRecommendGame needs more than one.
    GameDataGestor* alone = MakeCatalogue(h, GameDataAssets(), {{sorter}});
    EXPECT_FALSE(alone->CanRecommendGame()) << "nine unbuilt games are nothing to offer";
    engine::SceneManager::Reset();
}

// Covers an empty catalogue and a catalogue of one, where the answer depends on which game is
// passed as the current one.
TEST(GameDataGestor, WithFewerThanTwoGamesNothingIsRecommended) {
    engine::test::Harness h;
    GameDataPtr market = GameDataOf(Game::Market), airplane = GameDataOf(Game::Airplane);

    GameDataGestor* none = MakeCatalogue(h, {});
    EXPECT_FALSE(none->CanRecommendGame());
    EXPECT_EQ(none->GetRandomRecommendedGame(market), nullptr);
    EXPECT_TRUE(none->playableGames().empty());

    GameDataGestor* one = MakeCatalogue(h, {market});
    EXPECT_FALSE(one->CanRecommendGame());
    // Market is taken out, nothing is left to draw from, and it goes back in, as the next check
    // shows.
    EXPECT_EQ(one->GetRandomRecommendedGame(market), nullptr);
    EXPECT_EQ(one->playableGames(), std::vector<GameDataPtr>{market});
    // A current game that is not in the list is not added to it.
    EXPECT_EQ(one->GetRandomRecommendedGame(airplane), market);
    // Neither airplane nor null is in the list, so nothing is taken out and market is the one
    // possible pick, even though CanRecommendGame is false.
    EXPECT_EQ(one->GetRandomRecommendedGame(nullptr), market);
    EXPECT_EQ(one->playableGames(), std::vector<GameDataPtr>{market});
    // The two draws that came back null were logged, one from each gestor; the two that gave
    // market were not.
    EXPECT_EQ(h.log.Count("[GameDataGestor.GetRandomRecommendedGame] no other game"), 2);
}
