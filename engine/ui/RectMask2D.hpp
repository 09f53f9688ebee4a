// Clips the graphics under it to its rectangle, for drawing and for pointer hits: a scroll view's
// viewport shows and takes touches only inside itself.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class RectMask2D : public Component {
  public:
    bool isBehaviour() const override { return false; }
    // Whether a screen position falls inside the mask (through `camera`, or in screen pixels).
    bool Contains(Vec2 screenPosition, const class Camera* camera) const;
};

}  // namespace engine
