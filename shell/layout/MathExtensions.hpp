// Small value helpers the games and layouts share: component setters on vectors and colours, rounding
// (half to even) and snapping, a modulo that never answers a negative number, and HSV colour scaling.
// Every operation returns a new value and changes nothing in place.
#pragma once
#include "engine/core/Math.hpp"

namespace Tumblewick {

class MathExtensions {
  public:
    // Each component to the nearest whole number; an exact half goes to the even neighbour.
    static engine::Vec3 Round(engine::Vec3 vector);
    // Shortened to `length` when longer; otherwise unchanged.
    static engine::Vec3 Clamp(engine::Vec3 v, float length);
    // Each component truncated towards zero to a multiple of `cellSize` (unchanged for a zero cell).
    static engine::Vec3 Snap(engine::Vec3 v, float cellSize);

    static engine::Vec3 SetX(engine::Vec3 vector, float x) { return {x, vector.y, vector.z}; }
    static engine::Vec3 SetY(engine::Vec3 vector, float y) { return {vector.x, y, vector.z}; }
    static engine::Vec3 SetZ(engine::Vec3 vector, float z) { return {vector.x, vector.y, z}; }
    static engine::Vec2 SetX(engine::Vec2 vector, float x) { return {x, vector.y}; }
    static engine::Vec2 SetY(engine::Vec2 vector, float y) { return {vector.x, y}; }

    // ((x rem m) + m) rem m: in 0..m-1 for m > 0. A zero modulus is logged and answers 0.
    static int Mod(int x, int m);
    static float Sqr(float v) { return v * v; }

    static engine::Color SetA(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    static engine::Color SetAlpha(engine::Color color, float alpha) { return SetA(color, alpha); }
    // Hue, saturation and value each multiplied, converted back without clamping bright values; the
    // answer is always opaque.
    static engine::Color ChangeColorHSV(engine::Color color, float hueMultiplier, float saturationMultiplier,
                                        float valueMultiplier);

    // One float rounded half to even (the rule Round applies per component).
    static float RoundHalfToEven(float value);
};

}  // namespace Tumblewick
