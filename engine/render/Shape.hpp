// Generated pictures for the sprite manifest: circles, squares, rounded panels, triangles, stars,
// crosses, hearts, gradients, rings and polygons made by code, painted from signed distances so every
// edge is antialiased.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.hpp"

namespace engine {

struct Shape {
    enum class Kind { Circle, Square, Rounded, Triangle, Star, Cross, Heart, Gradient, Ring, Polygon };

    Kind kind = Kind::Circle;
    Color color = Color::White();
    // Gradient: the bottom colour; other shapes: the outline colour. Unset: a darker `color`.
    std::optional<Color> color2 = std::nullopt;
    int width = 128, height = 128;
    // Corner radius of rounded panels, squares and gradients; below zero: a quarter of the shorter side
    // for rounded panels, square corners for the others.
    float radius = -1;
    // Outline width in color2; for a ring, its thickness (zero: 30% of its radius).
    float border = 0;
    // Polygon: its corners as fractions of the picture from the top-left corner (concave outlines work).
    std::vector<Vec2> points = {};

    // Manifest names: circle, square, rounded, triangle, star, x, heart, gradient, ring (polygons are
    // made by code).
    static std::optional<Kind> KindNamed(std::string_view name);
    Texture2D Paint() const;
    // Strips that keep their size when the picture stretches (panels keep round corners).
    SliceBorder Slice() const;

  private:
    float CornerRadius() const;
    Color SecondColor() const;
};

}  // namespace engine
