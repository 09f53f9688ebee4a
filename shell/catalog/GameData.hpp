// One mini-game as every place that shows, plays or opens it sees it: which game, its scene (also its
// name in analytics and the stem of its first-play key), the text code of its name, its screenshot,
// the picture and colours of the particles the menu emits for it, its background song, and its menu
// panel's colour and default place. Read-only once made; shared by pointer.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "shell/catalog/Game.hpp"

namespace Tumblewick {

class GameData {
  public:
    // What the asset is made from; pictures and the song are named and looked up on first use.
    struct Fields {
        Tumblewick::Game game = Tumblewick::Game::Airplane;
        std::string sceneName;
        std::string nameKey;
        std::string screenshot;
        std::string menuParticleSprite;
        engine::MinMaxGradient menuParticleStartColor;
        std::string backgroundSong;  // a resource path such as "Songs/market"; empty for none
        engine::Color menuPanelColor = engine::Color::White();
        int menuPlace = 0;  // the panel's place in the menu before any remote order (0 is first)
    };

    explicit GameData(Fields fields) : fields_(std::move(fields)) {}

    Tumblewick::Game Game() const { return fields_.game; }
    const std::string& SceneName() const { return fields_.sceneName; }
    const std::string& NameKey() const { return fields_.nameKey; }
    std::shared_ptr<engine::Sprite> Screenshot() const;
    std::shared_ptr<engine::Sprite> MenuParticleSprite() const;
    const engine::MinMaxGradient& MenuParticleStartColor() const { return fields_.menuParticleStartColor; }
    // Null when the game has no song (or its clip is missing, which is logged).
    std::shared_ptr<engine::AudioClip> BackgroundSong() const;
    engine::Color MenuPanelColor() const { return fields_.menuPanelColor; }
    int MenuPlace() const { return fields_.menuPlace; }
    const Fields& fields() const { return fields_; }

  private:
    Fields fields_;
};

using GameDataPtr = std::shared_ptr<const GameData>;

}  // namespace Tumblewick
