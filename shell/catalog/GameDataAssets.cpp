/*
 * Builds the catalogue once, on first use, and answers lookups by enumeration value. A lookup uses
 * the value as a position in the list, so the entries have to stay in the order of the Game
 * enumeration; a new game goes in at its own index. The build check runs from the game's name to
 * its entry and on to the scene list.
 */
#include "shell/catalog/GameDataAssets.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/SceneManager.hpp"

namespace Tumblewick {
namespace {
using engine::Color;

// The place is separate from the catalogue order: Xylophone is the last entry but has place 0, and
// Airplane is the first with place 2.
struct Menu {
    unsigned panel;  // colour: soft, bright and distinct from the panels beside it
    int place;
};

// The scene name comes from GameName, so the two cannot drift apart. The song is given without its
// folder: "market" becomes "Songs/market".
GameDataPtr Entry(Game game, const char* nameKey, const char* screenshot, const char* particle, unsigned from,
                  unsigned to, const char* song, Menu menu) {
    std::string scene(GameName(game));
    return std::make_shared<const GameData>(GameData::Fields{
        .game = game,
        .sceneName = scene,
        .nameKey = nameKey,
        .screenshot = screenshot,
        .menuParticleSprite = particle,
        .menuParticleStartColor = engine::MinMaxGradient(Color::Hex(from), Color::Hex(to)),
        .backgroundSong = std::string("Songs/") + song,
        .menuPanelColor = Color::Hex(menu.panel),
        .menuPlace = menu.place,
    });
}
}  // namespace

const std::vector<GameDataPtr>& GameDataAssets() {
    // Built on the first call and kept for the rest of the run, so a game has the same pointer on
    // each call. GameDataGestor relies on that when it finds the current game by comparing
    // pointers.
    static const std::vector<GameDataPtr> assets = {
        Entry(Game::Airplane, "GAME_AIRPLANE", "game_airplane", "particle_cloud", 0xFFFFFF, 0xBDE7FF,
              "balloon_airplane", {0x6EC6FF, 2}),
        Entry(Game::AnimalCare, "GAME_ANIMAL_CARE", "game_animal_care", "particle_bubble", 0xB3E5FC, 0xF8BBD0,
              "animal_care", {0xFF8FB1, 3}),
        Entry(Game::DoodlePad, "GAME_DOODLE_PAD", "game_doodle_pad", "star_gold", 0xFFD54F, 0xFF8A65,
              "doodle_pad", {0xFFB74D, 4}),
        Entry(Game::Market, "GAME_MARKET", "game_market", "apple", 0xFFFFFF, 0xFFF59D, "market",
              {0x8BD17C, 5}),
        Entry(Game::MemoryAnimals, "GAME_MEMORY_ANIMALS", "game_memory_animals", "particle_paw", 0xD7CCC8,
              0xFFE0B2, "memory_cards", {0xB39DDB, 6}),
        Entry(Game::MusicalLearning, "GAME_MUSICAL_LEARNING", "game_musical_learning", "particle_note",
              0xCE93D8, 0x90CAF9, "letter_carousel", {0xFF8A65, 7}),
        Entry(Game::Rotavox, "GAME_ROTAVOX", "game_rotavox", "particle_flower", 0xFFF176, 0xA5D6A7,
              "animal_wheel", {0xFFD54F, 8}),
        Entry(Game::ShapeSorter, "GAME_SHAPE_SORTER", "game_shape_sorter", "triangle_green", 0x81D4FA,
              0xFFAB91, "shape_sorter", {0x4DD0E1, 1}),
        Entry(Game::Smartphone, "GAME_SMARTPHONE", "game_smartphone", "heart_pink", 0xF48FB1, 0xFFCC80,
              "toy_phone", {0x9FA8DA, 9}),
        Entry(Game::Xylophone, "GAME_XYLOPHONE", "game_xylophone", "particle_notes", 0xFFAB91, 0x80DEEA,
              "xylophone", {0xF48FB1, 0}),
    };
    return assets;
}

GameDataPtr GameDataOf(Game game) {
    int index = static_cast<int>(game);
    TW_CHECK_INDEX(index, GameDataAssets().size(), "[GameDataAssets.GameDataOf] no game", nullptr);
    return GameDataAssets()[index];
}

bool IsInBuild(Game game) {
    std::string_view name = GameName(game);
    // The name is tested first because GameDataOf logs an error and returns null for a value
    // outside the enumeration, and that null would be dereferenced here.
    return !name.empty() && engine::SceneManager::BuildIndexOf(GameDataOf(game)->SceneName()) >= 0;
}

}  // namespace Tumblewick
