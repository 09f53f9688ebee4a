// The key row's spacing fitter.
#include "games/xylophone/Xylophone_KeyLayoutFitter.hpp"

#include <algorithm>

#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::Xylophone {

float Xylophone_KeyLayoutFitter::FittedSpacing(float spacing, float currentWidth, float originalWidth,
                                               engine::Vec2 range) {
    // Also keeps a width of zero out of the division. This path returns the spacing as it is,
    // without applying the range.
    if (currentWidth == originalWidth || originalWidth <= 0) return spacing;
    // A spacing of 20 laid out for 1000 becomes 24 at 1200. The inner max keeps the upper bound
    // from falling below the lower, which std::clamp requires: a range of {10, 5} gives 10.
    return std::clamp(spacing * (currentWidth / originalWidth), range.x, std::max(range.x, range.y));
}

void Xylophone_KeyLayoutFitter::Start() {
    StartCoroutine(Fit());
}

engine::Routine Xylophone_KeyLayoutFitter::Fit() {
    co_await engine::WaitForEndOfFrame();
    _currentWidth = engine::RectTransform::Of(gameObject())->rect().width;
    if (!_layoutGroup) co_return;
    float spacing = FittedSpacing(_layoutGroup->spacing, _currentWidth, _originalWidth, _spacingRange);
    if (spacing != _layoutGroup->spacing) _layoutGroup->spacing = spacing;
}

}  // namespace Tumblewick::Games::Xylophone
