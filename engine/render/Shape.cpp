/*
 * Paints shapes by asking, for the centre of each pixel, how far it lies from the outline,
 * negative meaning inside. Paint prepares sizes and corner points once, picks the distance formula
 * for the kind, and turns the distance into coverage and an optional outline band. The distance
 * helpers work in pixels with y growing downwards. Slice uses the same corner radius as Paint, so
 * the strips it reports fit the picture that was painted.
 */
#include "engine/render/Shape.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    // Projects p onto the line and clamps to the segment, so beyond an end the distance is to that
    // end point. The small floor avoids dividing by zero when a and b coincide; t is then 0.
    float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

// Distance to the outline, negative inside (even-odd rule).
float PolygonDistance(Vec2 p, const std::vector<Vec2>& poly) {
    float best = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        best = std::min(best, SegmentDistance(p, a, b));
        // True when the edge crosses the row of p and the crossing lies to its right. Since one
        // end is above and the other is not, a.y and b.y differ and the division is defined; a
        // corner shared by two edges is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Measures from the box shrunk by the radius, then subtracts the radius. In a 64x64 box with
// radius 8, the pixel centre (0.5, 0.5) gives 7.5 on both axes, so 10.6 - 8 = 2.6: outside. With
// radius 0 it gives -0.5: inside.
float RoundedBoxDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    float qx = std::abs(p.x - centre.x) - (half.x - radius),
          qy = std::abs(p.y - centre.y) - (half.y - radius);
    return Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length() + std::min(std::max(qx, qy), 0.0f) - radius;
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones notches at half the radius. They are 36 degrees apart,
        // starting straight up.
        float r = i % 2 ? outer * 0.5f : outer;
        float a = -kPi / 2 + i * kPi / 5;
        points.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
    return points;
}

// The classic heart curve, fitted into the box with a margin.
std::vector<Vec2> HeartPoints(float w, float h, float margin) {
    // The curve spans 32 units across and about 29 down, from roughly -17 to 12. Adding 2.5 below
    // centres that range, and subtracting from h / 2 turns the heart upright.
    float scale = std::min((w - 2 * margin) / 32.0f, (h - 2 * margin) / 29.0f);
    std::vector<Vec2> points;
    for (int i = 0; i < 96; ++i) {
        float t = i * 2 * kPi / 96;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({w / 2 + x * scale, h / 2 - (y + 2.5f) * scale});
    }
    return points;
}

}  // namespace

std::optional<Shape::Kind> Shape::KindNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 9> kNames{{{"circle", Kind::Circle},
                                                                              {"square", Kind::Square},
                                                                              {"rounded", Kind::Rounded},
                                                                              {"triangle", Kind::Triangle},
                                                                              {"star", Kind::Star},
                                                                              {"x", Kind::Cross},
                                                                              {"heart", Kind::Heart},
                                                                              {"gradient", Kind::Gradient},
                                                                              {"ring", Kind::Ring}}};
    for (auto& [n, k] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

// Capped at half the shorter side, so opposite corners cannot overlap: 50 on an 80x60 picture
// becomes 30. An explicit zero gives even a rounded panel square corners.
float Shape::CornerRadius() const {
    float limit = std::min(width, height) / 2.0f;
    if (radius >= 0) return std::min(radius, limit);
    return kind == Kind::Rounded ? limit / 2 : 0;
}

Color Shape::SecondColor() const {
    return color2.value_or(Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a));
}

Texture2D Shape::Paint() const {
    Texture2D picture(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    Vec2 centre{w / 2, h / 2};
    float shortSide = std::min(w, h);
    float round = shortSide * 0.04f;  // softened tips of stars, triangles and crosses
    // Corner points are moved inwards by the rounding plus 1.5 pixels, and the distance later
    // grows the shape by the rounding again. For 64 pixels a star's tips lie 27.94 from the centre
    // and end at 30.5, which leaves room for the soft edge.
    float margin = round + 1.5f;
    float corner = CornerRadius();
    float ringRadius = shortSide / 2 - 1.5f;
    float ringThickness = border > 0 ? border : ringRadius * 0.3f;
    float crossThickness = shortSide * 0.2f;
    std::vector<Vec2> polygon;
    if (kind == Kind::Triangle) polygon = {{w / 2, margin}, {w - margin, h - margin}, {margin, h - margin}};
    if (kind == Kind::Star) polygon = StarPoints(centre, shortSide / 2 - margin);
    if (kind == Kind::Heart) polygon = HeartPoints(w, h, 1.5f);
    if (kind == Kind::Polygon)
        for (Vec2 f : points) polygon.push_back({f.x * w, f.y * h});

    auto distance = [&](Vec2 p) -> float {
        switch (kind) {
            case Kind::Circle:
                return Vec2::Distance(p, centre) - (shortSide / 2 - 1);
            case Kind::Square:
            case Kind::Rounded:
            case Kind::Gradient:
                return RoundedBoxDistance(p, centre, {w / 2, h / 2}, corner);
            case Kind::Triangle:
            case Kind::Star:
                return PolygonDistance(p, polygon) - round;
            case Kind::Heart:
                return PolygonDistance(p, polygon);
            case Kind::Polygon:
                // A distance of 1 means no coverage, so fewer than three corners paint nothing.
                return polygon.size() < 3 ? 1 : PolygonDistance(p, polygon);
            case Kind::Cross: {
                float m = crossThickness / 2 + 1.5f;
                // The smaller of two distances joins the two bars. Their ends are inset by half
                // the thickness plus 1.5 pixels, so the round caps stay within the picture.
                return std::min(SegmentDistance(p, {m, m}, {w - m, h - m}),
                                SegmentDistance(p, {w - m, m}, {m, h - m})) -
                       crossThickness / 2;
            }
            case Kind::Ring:
                return std::abs(Vec2::Distance(p, centre) - (ringRadius - ringThickness / 2)) -
                       ringThickness / 2;
        }
        return 1;
    };
    Color second = SecondColor();
    bool outlined = border > 0 && kind != Kind::Ring && kind != Kind::Gradient;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = distance(p);
            // A ramp one pixel wide: -0.5 or less is full, 0 is half and 0.5 or more is empty.
            float coverage = math::Clamp01(0.5f - d);
            Color c = kind == Kind::Gradient ? Color::Lerp(color, second, p.y / h) : color;
            // Blends across one pixel at the inner edge of the outline: with border 6, a distance
            // of -6.5 gives 0 and -5.5 gives 1. Elsewhere the factor runs far past that range, so
            // Lerp has to hold it to 0..1.
            if (outlined) c = Color::Lerp(c, second, d + border + 0.5f);
            // Fully transparent pixels keep the shape's colour so that stretching never darkens edges.
            picture.SetPixel(x, y, c.WithAlpha(c.a * coverage));
        }
    }
    return picture;
}

SliceBorder Shape::Slice() const {
    if (kind != Kind::Rounded && kind != Kind::Square && kind != Kind::Gradient) return {};
    // Whichever reaches further in, corner or outline, must stay unstretched. Gradients are
    // painted without an outline, so their border is ignored.
    float keep = std::max(CornerRadius(), kind == Kind::Gradient ? 0.0f : border);
    if (keep <= 0) return {};
    // One extra pixel takes in the soft edge, and the cap at half the shorter side keeps opposite
    // strips from overlapping. Radius 20 on 80x60 gives min(21, 30) = 21.
    float side = std::min(std::ceil(keep) + 1, std::floor(std::min(width, height) / 2.0f));
    return {side, side, side, side};
}

}  // namespace engine
