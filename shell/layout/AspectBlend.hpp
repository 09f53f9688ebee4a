// The one number the adaptive layout components follow: the screen's aspect ratio, blended between a
// "phone" value and a "tablet" value by where the ratio lies between two reference ratios.
#pragma once
#include "engine/core/Application.hpp"
#include "shell/layout/Utilities.hpp"

namespace Tumblewick {

// Screen width over height (0 while the screen has no height).
inline float ScreenAspectRatio() {
    int h = engine::Screen::height();
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

// The phone value at or below the phone ratio, the tablet value at or above the tablet ratio, a straight
// blend between; the phone value when the two ratios are equal.
inline float AspectBlend(float phoneValue, float tabletValue, float phoneAspectRatio,
                         float tabletAspectRatio) {
    return Utilities::Remap(ScreenAspectRatio(), phoneAspectRatio, tabletAspectRatio, phoneValue,
                            tabletValue);
}

}  // namespace Tumblewick
