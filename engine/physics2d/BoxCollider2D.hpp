// A rectangle collider of `size` centred on the offset, turned and scaled with its object.
#pragma once
#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

  protected:
    Shape2D ShapeIn(const Affine2D& localToWorld) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
