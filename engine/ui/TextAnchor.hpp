// Where content sits in a rectangle: text alignment and layout groups' child alignment share it.
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: how far along the axis (0 horizontal from the left, 1 vertical from the top) it sits.
inline float AnchorFraction(TextAnchor anchor, int axis) {
    int a = static_cast<int>(anchor);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

}  // namespace engine
