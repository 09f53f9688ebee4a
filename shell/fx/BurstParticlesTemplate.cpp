// The burst's particle settings.
#include "shell/fx/BurstParticlesTemplate.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIParticleRenderer.hpp"
#include "shell/fx/Pictures.hpp"

namespace Tumblewick {

// Sets up the object, its particle system and its canvas renderer, and returns the particle
// system, through which the caller can play it or change its settings.
engine::ParticleSystem* BuildBurstParticles(engine::GameObject* parent, const std::string& name,
                                            engine::Vec2 anchor, const BurstLook& look) {
    using engine::MinMaxFloat;
    engine::GameObject* go = engine::CreateUIObjectAt(name, parent, anchor, {10, 10});
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    // The rate alone chooses the kind. At the default 0 the system does not loop and throws
    // `count` pictures, 14 by default, at time 0. With a rate of 5 it loops, gives 5 a second and
    // ignores `count`.
    bool stream = look.streamRate > 0;
    particles->main.looping = stream;
    particles->main.duration = look.duration;
    // In each of these pairs x is the lowest value and y the highest, so the default lifetime lies
    // between 0.6 and 1.0 seconds.
    particles->main.startLifetime = MinMaxFloat(look.lifetime.x, look.lifetime.y);
    particles->main.startSpeed = MinMaxFloat(look.speed.x, look.speed.y);
    particles->main.startSize = MinMaxFloat(look.size.x, look.size.y);
    particles->main.gravityModifier = look.gravity;
    particles->emission.rateOverTime = stream ? look.streamRate : 0;
    if (!stream) particles->emission.bursts = {engine::ParticleBurst{.time = 0, .count = look.count}};
    particles->shape.angle = look.coneAngle;
    particles->textureSheetAnimation.enabled = true;
    particles->textureSheetAnimation.sprites = Pictures::Get(look.sprites);
    go->AddComponent<engine::UIParticleRenderer>();
    return particles;
}

}  // namespace Tumblewick
