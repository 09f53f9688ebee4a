#include "shell/catalog/GameDataAssets.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Math.hpp"

namespace Tumblewick {
namespace {
using engine::Color;

GameDataPtr Entry(Game game, const char* nameKey, const char* screenshot, const char* particle, unsigned from,
                  unsigned to, const char* song) {
    std::string scene(GameName(game));
    return std::make_shared<const GameData>(GameData::Fields{
        .game = game,
        .sceneName = scene,
        .nameKey = nameKey,
        .screenshot = screenshot,
        .menuParticleSprite = particle,
        .menuParticleStartColor = engine::MinMaxGradient(Color::Hex(from), Color::Hex(to)),
        .backgroundSong = std::string("Songs/") + song,
    });
}
}  // namespace

const std::vector<GameDataPtr>& GameDataAssets() {
    static const std::vector<GameDataPtr> assets = {
        Entry(Game::Airplane, "GAME_AIRPLANE", "game_airplane", "particle_cloud", 0xFFFFFF, 0xBDE7FF,
              "balloon_airplane"),
        Entry(Game::AnimalCare, "GAME_ANIMAL_CARE", "game_animal_care", "particle_bubble", 0xB3E5FC, 0xF8BBD0,
              "animal_care"),
        Entry(Game::DoodlePad, "GAME_DOODLE_PAD", "game_doodle_pad", "star_gold", 0xFFD54F, 0xFF8A65,
              "doodle_pad"),
        Entry(Game::Market, "GAME_MARKET", "game_market", "apple", 0xFFFFFF, 0xFFF59D, "market"),
        Entry(Game::MemoryAnimals, "GAME_MEMORY_ANIMALS", "game_memory_animals", "particle_paw", 0xD7CCC8,
              0xFFE0B2, "memory_cards"),
        Entry(Game::MusicalLearning, "GAME_MUSICAL_LEARNING", "game_musical_learning", "particle_note",
              0xCE93D8, 0x90CAF9, "letter_carousel"),
        Entry(Game::Rotavox, "GAME_ROTAVOX", "game_rotavox", "particle_flower", 0xFFF176, 0xA5D6A7,
              "animal_wheel"),
        Entry(Game::ShapeSorter, "GAME_SHAPE_SORTER", "game_shape_sorter", "triangle_green", 0x81D4FA,
              0xFFAB91, "shape_sorter"),
        Entry(Game::Smartphone, "GAME_SMARTPHONE", "game_smartphone", "heart_pink", 0xF48FB1, 0xFFCC80,
              "toy_phone"),
        Entry(Game::Xylophone, "GAME_XYLOPHONE", "game_xylophone", "particle_notes", 0xFFAB91, 0x80DEEA,
              "xylophone"),
    };
    return assets;
}

GameDataPtr GameDataOf(Game game) {
    int index = static_cast<int>(game);
    TW_CHECK_INDEX(index, GameDataAssets().size(), "[GameDataAssets.GameDataOf] no game", nullptr);
    return GameDataAssets()[index];
}

}  // namespace Tumblewick
