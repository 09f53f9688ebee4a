// Keeps the key row's gaps in proportion on screens wider or narrower than the one it was laid out
// for: the spacing scales with the row's width, within a range.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_KeyLayoutFitter : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::HorizontalLayoutGroup> _layoutGroup;
    float _originalWidth = 0;
    engine::Vec2 _spacingRange{0, 1000};  // lowest and highest spacing

    // The spacing for a row of `currentWidth`, or `spacing` itself when the width is the original.
    static float FittedSpacing(float spacing, float currentWidth, float originalWidth, engine::Vec2 range);

    void Start() override;

  private:
    engine::Routine Fit();
    float _currentWidth = 0;
};

}  // namespace Tumblewick::Games::Xylophone
