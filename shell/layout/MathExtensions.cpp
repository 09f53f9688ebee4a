/*
 * Plain calculations on values, with no state between calls. Snap and Mod check their divisor
 * first and answer a fixed fallback for zero.
 */
#include "shell/layout/MathExtensions.hpp"

#include <cmath>

#include "engine/core/Check.hpp"

namespace Tumblewick {

float MathExtensions::RoundHalfToEven(float value) {
    float below = std::floor(value);
    float fraction = value - below;
    if (fraction > 0.5f) return below + 1;
    if (fraction < 0.5f) return below;
    // Reached only for an exact half. For -2.5, below is -3, which is odd, so the answer is -2.
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

engine::Vec3 MathExtensions::Round(engine::Vec3 vector) {
    return {RoundHalfToEven(vector.x), RoundHalfToEven(vector.y), RoundHalfToEven(vector.z)};
}

engine::Vec3 MathExtensions::Clamp(engine::Vec3 v, float length) {
    float current = v.Length();
    // A zero vector is never longer than a length of 0 or more, so it is not divided by its own
    // length.
    return current > length ? v / current * length : v;
}

engine::Vec3 MathExtensions::Snap(engine::Vec3 v, float cellSize) {
    TW_CHECK(cellSize != 0, "[MathExtensions.Snap] a cell size of 0 snaps nothing", v);
    auto snap = [cellSize](float c) { return std::trunc(c / cellSize) * cellSize; };
    return {snap(v.x), snap(v.y), snap(v.z)};
}

int MathExtensions::Mod(int x, int m) {
    TW_CHECK(m != 0, "[MathExtensions.Mod] modulus 0 for " + std::to_string(x), 0);
    // In C++ the remainder takes the sign of x: -7 % 3 is -1, plus 3 is 2. The second remainder
    // brings 1 + 3 back to 1.
    return ((x % m) + m) % m;
}

engine::Color MathExtensions::ChangeColorHSV(engine::Color color, float hueMultiplier,
                                             float saturationMultiplier, float valueMultiplier) {
    float maxC = std::max({color.r, color.g, color.b});
    float minC = std::min({color.r, color.g, color.b});
    float chroma = maxC - minC;
    float hue = 0;
    // Greys have no chroma to divide by and keep hue 0.
    if (chroma > 0) {
        if (maxC == color.r)
            hue = std::fmod((color.g - color.b) / chroma + 6.0f, 6.0f);
        else if (maxC == color.g)
            hue = (color.b - color.r) / chroma + 2.0f;
        else
            hue = (color.r - color.g) / chroma + 4.0f;
        hue /= 6.0f;
    }
    float saturation = maxC > 0 ? chroma / maxC : 0;

    float h = hue * hueMultiplier, s = saturation * saturationMultiplier, v = maxC * valueMultiplier;
    h = (h - std::floor(h)) * 6.0f;  // a hue past a full turn wraps round
    // Rounding can bring h to exactly 6; the remainder sends it to sector 0.
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    // p is the lowest channel, q falls and t rises across the sector. For (0.8, 0.4, 0.2), s is
    // 0.75 and f is 1/3, giving p = 0.2 and t = 0.4.
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace Tumblewick
