// A one-shot burst of pictures drawn in canvas order, as the menu and the games place them for praise:
// a cone of pictures thrown upwards that fall back under gravity. Stays quiet until played.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace Tumblewick {

struct BurstLook {
    std::vector<std::string> sprites;
    int count = 14;
    float duration = 1;
    engine::Vec2 lifetime{0.6f, 1.0f};  // seconds, lowest and highest
    engine::Vec2 speed{200, 400};
    engine::Vec2 size{40, 70};
    float gravity = 20;
    float coneAngle = 70;
    // Above 0: no burst but a steady stream of this many pictures a second for as long as it plays.
    float streamRate = 0;
};

// A new burst under `parent` (a canvas or a rectangle on one), at `anchor` of the parent.
engine::ParticleSystem* BuildBurstParticles(engine::GameObject* parent, const std::string& name,
                                            engine::Vec2 anchor, const BurstLook& look);

}  // namespace Tumblewick
