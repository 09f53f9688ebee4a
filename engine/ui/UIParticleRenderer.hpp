// Draws the particle system on its object inside a canvas, in the canvas's hierarchy order, so bursts
// sit between the pictures around them and fade with their canvas groups.
#pragma once
#include "engine/ui/Graphic.hpp"

namespace engine {

class UIParticleRenderer : public Graphic {
  public:
    UIParticleRenderer() { raycastTarget = false; }
    void Awake() override;
    void Draw(Renderer& renderer) const override;
    bool HitTest(Vec2) const override { return false; }
};

}  // namespace engine
