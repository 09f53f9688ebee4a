// The sparkle bursts of the holes: one emitter per place in the row of holes, moved to the hole that
// was filled and started there.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_HoleParticlesManager : public engine::Component {
  public:
    // Scene-set: at least as many as there are holes.
    std::vector<engine::Handle<engine::ParticleSystem>> _particles;

    void PlayParticles(int idx, engine::Vec3 position);
};

}  // namespace Tumblewick::Games::ShapeSorter
