// The keys' particle bursts.
#include "games/xylophone/Xylophone_KeyParticlesManager.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace Tumblewick::Games::Xylophone {

// Returns null for an index outside the list and for an empty slot alike, with a warning that
// names the calling method, so callers need only test the pointer.
engine::ParticleSystem* Xylophone_KeyParticlesManager::Emitter(int noteIdx, const char* method) const {
    if (noteIdx >= 0 && noteIdx < static_cast<int>(_keyParticles.size()) && _keyParticles[noteIdx])
        return _keyParticles[noteIdx].get();
    engine::Log::Warning(std::string("WARNING: [Xylophone_KeyParticlesManager.") + method +
                         "] no emitter for key " + std::to_string(noteIdx) + "; add one per key");
    return nullptr;
}

void Xylophone_KeyParticlesManager::InitializeParticlesPosition(int noteIdx,
                                                                const engine::Transform* source) {
    // The emitter is looked up before `source` is tested, so a lacking emitter is logged even when
    // the source is null. The position is copied, not followed: a key moved later leaves its
    // emitter behind.
    if (engine::ParticleSystem* emitter = Emitter(noteIdx, "InitializeParticlesPosition"); emitter && source)
        emitter->transform()->setPosition(source->position());
}

void Xylophone_KeyParticlesManager::PlayParticles(int noteIdx) {
    if (engine::ParticleSystem* emitter = Emitter(noteIdx, "PlayParticles")) emitter->Play();
}

}  // namespace Tumblewick::Games::Xylophone
