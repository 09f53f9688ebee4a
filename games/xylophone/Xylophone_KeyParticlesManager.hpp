// The particle bursts of the keys: one emitter per note index, placed on its key once the row is laid
// out and played each time that key has sounded.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_KeyParticlesManager : public engine::Component {
  public:
    // Scene-set, by note index.
    std::vector<engine::Handle<engine::ParticleSystem>> _keyParticles;

    void InitializeParticlesPosition(int noteIdx, const engine::Transform* source);
    void PlayParticles(int noteIdx);

  private:
    engine::ParticleSystem* Emitter(int noteIdx, const char* method) const;
};

}  // namespace Tumblewick::Games::Xylophone
