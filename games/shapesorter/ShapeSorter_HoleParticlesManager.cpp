// The sparkle bursts of the holes.
#include "games/shapesorter/ShapeSorter_HoleParticlesManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace Tumblewick::Games::ShapeSorter {

// Moves the emitter at idx to the given position and starts it there. An index outside the list or
// an empty slot only logs a warning: with five emitters, idx 5 or -1 plays nothing and the game
// goes on.
void ShapeSorter_HoleParticlesManager::PlayParticles(int idx, engine::Vec3 position) {
    if (idx < 0 || idx >= static_cast<int>(_particles.size()) || !_particles[idx]) {
        engine::Log::Warning("[ShapeSorter_HoleParticlesManager.PlayParticles] no emitter for hole place " +
                             std::to_string(idx) + "; add one per hole");
        return;
    }
    engine::ParticleSystem* emitter = _particles[idx].get();
    emitter->transform()->setPosition(position);
    emitter->Play();
}

}  // namespace Tumblewick::Games::ShapeSorter
