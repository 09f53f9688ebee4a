// Sets a root canvas's scale factor from the screen size, so that a layout made for a reference
// resolution fills other screens: match width, height or a blend in between (log scale), or expand /
// shrink to keep the whole reference area visible / filled.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class CanvasScaler : public Component {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // for ConstantPixelSize
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0: match width, 1: match height
    float referencePixelsPerUnit = 100;

    // The factor for a screen of `screen` pixels (1 when the reference resolution is degenerate).
    float ScaleFactorFor(Vec2 screen) const;
};

}  // namespace engine
