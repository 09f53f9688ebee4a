// A polygon collider from points in the object's local space (moved by the offset); concave
// outlines work. Fewer than three points make a collider that touches nothing.
#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

  protected:
    Shape2D ShapeIn(const Affine2D& localToWorld) const override;

  private:
    std::vector<Vec2> points_;
};

}  // namespace engine
