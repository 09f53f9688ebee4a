// World-space geometry of a 2D collider (a circle or a simple polygon) and the exact tests the
// physics queries and trigger pairs are built on. Touching counts as overlapping, as a point on an
// edge counts as inside.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct RayHit2D {
    float distance = 0;
    Vec2 normal;
};

class Shape2D {
  public:
    static Shape2D Circle(Vec2 center, float radius);
    // A polygon in drawing order (either winding; concave is fine). Fewer than 3 points make an
    // empty shape that contains and overlaps nothing.
    static Shape2D Polygon(std::vector<Vec2> points);

    bool isCircle() const { return circle_; }
    bool empty() const { return !circle_ && points_.size() < 3; }
    Vec2 center() const { return center_; }   // circles
    float radius() const { return radius_; }  // circles
    const std::vector<Vec2>& points() const { return points_; }
    const Rect& bounds() const { return bounds_; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape2D& other) const;
    // The first crossing of the ray within `maxDistance`; a ray starting inside hits at distance 0.
    std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

  private:
    bool OverlapsPolygon(const Shape2D& polygon) const;
    bool circle_ = false;
    Vec2 center_;
    float radius_ = 0;
    std::vector<Vec2> points_;
    Rect bounds_;
};

}  // namespace engine
