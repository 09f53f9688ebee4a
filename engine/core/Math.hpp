// Small value types of the engine: vectors, colours and rectangles, with the operations game code uses.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// a + b held to int's range, so stored counters and sums of stored seconds never wrap.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // end was passed: the largest int plus 1 stays the largest, the smallest plus -1 stays the
    // smallest.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero gives the zero vector, not infinities or NaN that would spread through
    // later sums.
    constexpr Vec2 operator/(float s) const { return s == 0 ? Vec2{} : Vec2{x / s, y / s}; }
    // Multiplies part by part and stays a vector: (2, 3) by (4, 5) is (8, 15), where Dot gives 23.
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact, with no tolerance: two computed vectors may differ in their last bits and compare
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared; the other side must then be squared
    // as well.
    float SqrLength() const { return x * x + y * y; }
    // A vector no longer than 1e-6 has no usable direction and gives zero, so callers can't count
    // on a length of 1.
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // With t outside 0 to 1 it runs past the ends: from 0 to 10, a t of 1.5 gives 15 where Lerp
    // stops at 10.
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Answers b itself once it is within reach, so repeated calls land on it exactly and never
    // overshoot. From (0, 0) towards (3, 4) with a step of 1, the distance is 5 and the result
    // (0.6, 0.8). The test for l == 0 keeps a negative step from dividing by zero.
    static Vec2 MoveTowards(Vec2 a, Vec2 b, float maxStep) {
        Vec2 d = b - a;
        float l = d.Length();
        return (l <= maxStep || l == 0) ? b : a + d / l * maxStep;
    }
};
inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

// Converts to and from Vec2 without a cast, so either can be passed where the other is wanted; z
// is lost on the way to Vec2 and comes back as 0.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vec2() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return s == 0 ? Vec3{} : Vec3{x / s, y / s, z / s}; }
    constexpr Vec3 Scale(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Counts z as well: (0, 0, 0) to (3, 4, 12) is 13, whereas Vec2::Distance on the same points
    // gives 5.
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Starts as opaque white, the neutral value for operator*, so tinting with a default colour
// changes nothing. Channels aren't clamped.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha moves along with the other channels. Halfway from White to Clear is a half-transparent
    // grey (0.5 each); to fade without darkening, aim at the same colour with WithAlpha(0).
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB or 0xRRGGBBAA written as the web does.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// The size is taken as given: a rectangle with a negative width or height contains no point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner (y grows upwards)
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    // All four edges count as inside, unlike in Overlaps.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Strict, so rectangles that merely touch don't overlap: x from 0 to 10 and x from 10 to 20
    // share an edge, and the answer is false.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
    // The corners aren't sorted; swapped ones give a negative size. (1, 2) and (4, 6) make a width
    // of 3 and a height of 4.
    static constexpr Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

namespace math {
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// An empty range answers 0 and avoids dividing by zero. A falling range works too: from 10 to 0,
// the value 2.5 gives 0.75.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// Steps of 3 from 0 towards 10 give 3, 6, 9 and then exactly 10.
inline float MoveTowards(float a, float b, float maxStep) {
    return std::abs(b - a) <= maxStep ? b : a + (b > a ? maxStep : -maxStep);
}
// The tolerance grows with the larger magnitude, about 0.001 at 1000, but never drops below 1e-6,
// so values near zero can still match.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}
// Wrapping into [0, length) and the shortest signed angle between two angles, which tweens and
// look-at helpers rely on.
inline float Repeat(float t, float length) {
    // Rounding down, not towards zero, brings negative values up into the range: -30 with a length
    // of 360 gives 330. The clamp catches rounding errors at the ends, and a zero length answers
    // 0.
    return length == 0 ? 0.0f : std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Past half a turn the other way round is shorter: from 10 to 350 the wrapped 340 becomes -20,
    // while 350 to 10 stays 20. Exactly 180 stays positive.
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace math

}  // namespace engine
