// The letters app: each opening shows the next letter of the alphabet with a burst of it and says it;
// the closing after the last letter ends a round and starts the alphabet again. In English the letter
// Z is "zed" where the device is set to Canada or Britain.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "games/smartphone/Smartphone_App.hpp"
#include "services/localization/Localization.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_Letter {
    std::shared_ptr<engine::Sprite> Sprite;
    std::string LocalizedAudioKey;
    int ParticleSpriteIndex = 0;
};

class Smartphone_ABCsApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _letterImage;
    engine::Handle<engine::ParticleSystem> _letterParticles;
    engine::Handle<engine::TweenAnimation> _letterAnimation;
    std::vector<Smartphone_Letter> _texts;

    int currentIteration() const { return _currentIteration; }

    // The voice key a letter's key is said with in `language` on a device of culture `cultureName`.
    static std::string LetterAudioKey(const std::string& key, engine::SystemLanguage language,
                                      const std::string& cultureName);

  protected:
    void OnStartOpen() override;
    void OnCompleteOpen() override;
    void OnCompleteClose() override;

  private:
    const Smartphone_Letter* Current() const;

    int _currentIteration = 0;
};

}  // namespace Tumblewick::Games::Smartphone
