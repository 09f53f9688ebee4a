/*
 * Picks one sprite at random before starting the particle system, or leaves its sheet untouched
 * when the list is empty.
 */
#include "shell/fx/ReactionParticles.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"

namespace Tumblewick {

void ReactionParticles::Play() {
    TW_CHECK(_particles, "[ReactionParticles.Play] '" + name() + "' has no particle system set");
    if (!_possibleReactionSprites.empty()) {
        auto& sheet = _particles->textureSheetAnimation;
        sheet.enabled = true;
        // A list of one sprite makes the whole burst share the picture.
        sheet.sprites = {_possibleReactionSprites[engine::Random::Range(
            0, static_cast<int>(_possibleReactionSprites.size()))]};
    }
    _particles->Play();
}

}  // namespace Tumblewick
