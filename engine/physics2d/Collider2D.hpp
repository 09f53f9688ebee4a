// Base of the 2D colliders: trigger flag, offset and the world-space shape taken from the object's
// transform (position, z-rotation, lossy scale), so colliders work on plain and UI objects alike.
// A collider takes part in queries and trigger pairs while it is enabled and its object is active.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics2d/Shape2D.hpp"

namespace engine {

struct Affine2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }

    // The body this collider moves with: a Rigidbody2D on its object or the nearest parent.
    Rigidbody2D* attachedRigidbody() const;
    // Enabled, active, and not switched off by a body that is not simulated.
    bool isSimulated() const;
    Shape2D WorldShape() const;
    Rect bounds() const { return WorldShape().bounds(); }
    bool OverlapPoint(Vec2 worldPoint) const;

    void Awake() override;

  protected:
    virtual Shape2D ShapeIn(const Affine2D& localToWorld) const = 0;

  private:
    bool isTrigger_ = false;
    Vec2 offset_;
};

}  // namespace engine
