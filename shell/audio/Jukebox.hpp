// The background song of one scene: the song of a game's catalogue entry, stopped when a scene
// transition or a celebration starts and played again (from its beginning) when the celebration reaches
// its finishing phase. With music switched off when the scene starts it stays silent all scene long.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "shell/catalog/GameData.hpp"

namespace Tumblewick {

class Jukebox : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Scene-set: whose song the scene plays; none when the scene wants no song or sets it by code.
    GameDataPtr _gameData;
    float _volume = 1;
    bool _startAutomatically = true;

    void PlayMusic(const Clip& song);
    void StopMusic();
    void ContinueMusic();
    bool HasMusic() const { return static_cast<bool>(_song); }
    bool Paused() const { return _paused; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    Clip _song;
    bool _paused = false;
};

}  // namespace Tumblewick
