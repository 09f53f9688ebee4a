/*
 * Switches on drawOnCanvas for the particle system on its object when it awakes, then paints each
 * live particle as a tinted, rotated square sprite.
 */
#include "engine/ui/UIParticleRenderer.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

void UIParticleRenderer::Awake() {
    Graphic::Awake();
    if (auto* system = GetComponent<ParticleSystem>()) system->drawOnCanvas = true;
}

void UIParticleRenderer::Draw(Renderer& renderer) const {
    auto* system = GetComponent<ParticleSystem>();
    Canvas* c = canvas();
    if (!system || !c) return;
    Color tint = drawColor();
    const float height = static_cast<float>(Screen::height());
    for (const ParticleView& p : system->LiveParticles()) {
        Vec2 centre = c->WorldToScreen(p.position);
        // Measured between two converted points, so the canvas's scale carries over to the size.
        float side = (c->WorldToScreen(p.position + Vec2{p.size, 0}) - centre).Length();
        if (side <= 0) continue;
        // Flips y to count from the top: with height 200, centre y 150 and side 40, the top is 30.
        Rect dst{centre.x - side / 2, height - centre.y - side / 2, side, side};
        renderer.DrawSprite(p.sprite, dst, {.tint = p.color * tint, .rotation = p.rotation});
    }
}

}  // namespace engine
