// A circle collider around the offset. Under a non-uniform scale it stays a circle of the larger
// scaled radius, as the physics the games were written for does.
#pragma once
#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    Shape2D ShapeIn(const Affine2D& localToWorld) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
