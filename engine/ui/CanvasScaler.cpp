/*
 * Turns a screen size into a UI scale factor, falling back to 1 when the settings cannot give a
 * positive one.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // This also keeps zero out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        Log::Warning("[CanvasScaler.ScaleFactorFor] The reference resolution must be positive");
        return 1;
    }
    float wx = screen.x / referenceResolution.x, hy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wx, hy);
        case ScreenMatchMode::Shrink:
            return std::max(wx, hy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float t = math::Clamp01(matchWidthOrHeight);
    // Blends logarithms, so that halving and doubling weigh the same: ratios 0.5 and 1 at t = 0.5
    // give 2^-0.5, about 0.707, not 0.75.
    return std::exp2(std::log2(wx) + (std::log2(hy) - std::log2(wx)) * t);
}

}  // namespace engine
