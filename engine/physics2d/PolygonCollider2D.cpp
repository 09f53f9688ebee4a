/*
 * Holds the outline in local space and turns it into a world-space polygon on request.
 */
#include "engine/physics2d/PolygonCollider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    // An empty list is accepted without a warning, while one or two points are reported yet still
    // stored.
    if (!points.empty() && points.size() < 3)
        Log::Warning("[PolygonCollider2D.setPoints] '" + name() + "' has " + std::to_string(points.size()) +
                     " points; a polygon needs at least 3, so it touches nothing");
    points_ = std::move(points);
}

Shape2D PolygonCollider2D::ShapeIn(const Affine2D& m) const {
    std::vector<Vec2> world;
    world.reserve(points_.size());
    // The offset is added before the transform, so it follows the object's transform too.
    for (Vec2 p : points_) world.push_back(m.Apply(p + offset()));
    return Shape2D::Polygon(std::move(world));
}

}  // namespace engine
