// Exact tests between circles and simple polygons: edge crossings plus containment cover concave
// shapes as well, which a separating-axis test would not.
#include "engine/physics2d/Shape2D.hpp"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// Slack for rounding, so shapes that just touch still count as overlapping.
constexpr float kEpsilon = 1e-5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // Clamping keeps the nearest point between the ends; a segment of zero length is treated as
    // the point a.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Tests only the segment's bounding box, so p must already be known to lie on its line, as
// SegmentsTouch ensures with Side.
bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    return std::min(a.x, b.x) - kEpsilon <= p.x && p.x <= std::max(a.x, b.x) + kEpsilon &&
           std::min(a.y, b.y) - kEpsilon <= p.y && p.y <= std::max(a.y, b.y) + kEpsilon;
}

int Side(Vec2 a, Vec2 b, Vec2 p) {
    float c = Cross(b - a, p - a);
    return c > kEpsilon ? 1 : (c < -kEpsilon ? -1 : 0);
}

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    int s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
    // Each segment's ends lie on opposite sides of the other, a true crossing. The checks below
    // catch touching ends and overlapping collinear segments, where some side is 0.
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    return (s1 == 0 && OnSegment(c, a, b)) || (s2 == 0 && OnSegment(d, a, b)) ||
           (s3 == 0 && OnSegment(a, c, d)) || (s4 == 0 && OnSegment(b, c, d));
}

bool BoundsTouch(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Distance along the ray to the segment, if the ray crosses it.
std::optional<float> RaySegment(Vec2 origin, Vec2 dir, Vec2 a, Vec2 b) {
    Vec2 edge = b - a;
    float denom = Cross(dir, edge);
    if (std::abs(denom) < 1e-12f) return std::nullopt;
    // Solves origin + dir * t = a + edge * u. With dir of unit length t is a distance: from (5, 2)
    // along (-1, 0) to the edge (1, 1)-(1, 3), t = -8 / -2 = 4 and u = 0.5.
    float t = Cross(a - origin, edge) / denom;
    float u = Cross(a - origin, dir) / denom;
    // The slack on u keeps a ray through a shared corner from slipping between two edges.
    if (t < 0 || u < -kEpsilon || u > 1 + kEpsilon) return std::nullopt;
    return t;
}
}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.circle_ = true;
    s.center_ = center;
    // A negative radius becomes 0, which is still a point-sized circle and not an empty shape.
    s.radius_ = std::max(0.0f, radius);
    s.bounds_ = Rect(center.x - s.radius_, center.y - s.radius_, 2 * s.radius_, 2 * s.radius_);
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vec2> points) {
    Shape2D s;
    s.points_ = std::move(points);
    if (s.points_.empty()) return s;
    Vec2 mn = s.points_[0], mx = s.points_[0];
    for (Vec2 p : s.points_) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    s.bounds_ = Rect::MinMax(mn, mx);
    return s;
}

bool Shape2D::Contains(Vec2 p) const {
    if (circle_) return (p - center_).SqrLength() <= radius_ * radius_ + kEpsilon;
    if (empty() || !BoundsTouch(bounds_, Rect(p.x, p.y, 0, 0))) return false;
    bool inside = false;
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        Vec2 a = points_[i], b = points_[j];
        // Points on the outline are settled first, because the crossing count below may go either
        // way for them.
        if (DistanceToSegment(p, a, b) <= kEpsilon) return true;
        // Counts edges crossed to the right of p; an odd count means inside. Comparing both ends
        // with the same strict test counts a shared corner consistently and skips horizontal
        // edges, so the division never sees equal y values.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (empty() || o.empty() || !BoundsTouch(bounds_, o.bounds_)) return false;
    if (circle_ && o.circle_) {
        float r = radius_ + o.radius_;
        return (center_ - o.center_).SqrLength() <= r * r + kEpsilon;
    }
    // Swaps the operands when only the other shape is a circle, so OverlapsPolygon always receives
    // a polygon.
    return o.circle_ ? o.OverlapsPolygon(*this) : OverlapsPolygon(o);
}

bool Shape2D::OverlapsPolygon(const Shape2D& poly) const {
    const auto& q = poly.points_;
    if (circle_) {
        if (poly.Contains(center_)) return true;
        for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++)
            if (DistanceToSegment(center_, q[j], q[i]) <= radius_ + kEpsilon) return true;
        return false;
    }
    const auto& p = points_;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        for (std::size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
            if (SegmentsTouch(p[j], p[i], q[l], q[k])) return true;
    // With no edges touching, the shapes are either apart or one lies wholly inside the other, so
    // one corner of each decides.
    return Contains(q[0]) || poly.Contains(p[0]);
}

std::optional<RayHit2D> Shape2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    Vec2 dir = direction.Normalized();
    if (empty() || dir == Vec2{} || maxDistance < 0) return std::nullopt;
    if (Contains(origin)) return RayHit2D{0, -dir};
    float best = std::numeric_limits<float>::infinity();
    Vec2 normal;
    if (circle_) {
        Vec2 m = origin - center_;
        float b = Vec2::Dot(m, dir), c = m.SqrLength() - radius_ * radius_;
        float disc = b * b - c;
        // The origin is outside here, so b > 0 means the circle lies behind the ray.
        if (disc < 0 || b > 0) return std::nullopt;
        // The smaller root is the entry point: from (5, 0) along (-1, 0) to a circle of radius 0.5
        // at (1, 0), b = -4 and disc = 0.25, giving 3.5.
        best = -b - std::sqrt(disc);
        normal = (origin + dir * best - center_).Normalized();
    } else {
        for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
            auto t = RaySegment(origin, dir, points_[j], points_[i]);
            if (!t || *t >= best) continue;
            best = *t;
            Vec2 edge = points_[i] - points_[j];
            normal = Vec2{edge.y, -edge.x}.Normalized();
            // Turns the normal against the ray, so the winding of the points does not matter.
            if (Vec2::Dot(normal, dir) > 0) normal = -normal;
        }
    }
    // The finite check is needed because a miss leaves best infinite, which is not greater than an
    // infinite maxDistance.
    if (!std::isfinite(best) || best > maxDistance) return std::nullopt;
    return RayHit2D{best, normal};
}

}  // namespace engine
