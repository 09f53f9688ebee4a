// A burst of UI particles that shows one picture of a list, drawn anew each time it plays.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"

namespace Tumblewick {

class ReactionParticles : public engine::Component {
  public:
    engine::Handle<engine::ParticleSystem> _particles;
    std::vector<std::shared_ptr<engine::Sprite>> _possibleReactionSprites;

    void Play();
    bool IsPlaying() const { return _particles && _particles->isPlaying(); }
};

}  // namespace Tumblewick
