// The message app: a bubble pops in with a big emoji in its colour, and a moment later a burst of
// that emoji's particles.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "games/smartphone/Smartphone_TweenAnimationApp.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_MessageEmoji {
    std::shared_ptr<engine::Sprite> Sprite;
    engine::Color Color = engine::Color::White();
    engine::Handle<engine::ParticleSystem> Particles;
};

class Smartphone_MessageApp : public Smartphone_TweenAnimationApp {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _emojiImage;
    float _timeForParticles = 0.5f;
    std::vector<Smartphone_MessageEmoji> _possibleEmojis;

    int currentEmoji() const { return _currentEmoji; }

  protected:
    void OnStartOpen() override;
    void OnCompleteClose() override;

  private:
    engine::ParticleSystem* CurrentParticles() const;

    int _currentEmoji = -1;
    int _lastShape = -1;  // the previous emoji
};

}  // namespace Tumblewick::Games::Smartphone
