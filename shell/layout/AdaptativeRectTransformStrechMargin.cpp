/*
 * The first AdaptMargin call records the parent's size and the rectangle's two offsets; that call
 * and later ones write the recorded offsets back, scaled by the parent's present size over the
 * recorded one. When Awake makes the first call the ratio is 1, so the margins can first move in
 * the single pass that Update makes.
 */
#include "shell/layout/AdaptativeRectTransformStrechMargin.hpp"

#include "engine/core/Check.hpp"

namespace Quarrow {

void AdaptativeRectTransformStrechMargin::Initialize() {
    _initialized = true;
    _rectTransform = engine::RectTransform::Of(gameObject());
    TW_CHECK(_rectTransform,
             "[AdaptativeRectTransformStrechMargin.Initialize] '" + name() + "' has no rectangle");
    _referenceParentSize = _rectTransform->parentRect().size();
    _originalOffsetMin = _rectTransform->offsetMin();
    _originalOffsetMax = _rectTransform->offsetMax();
}

void AdaptativeRectTransformStrechMargin::AdaptMargin() {
    if (!_initialized) Initialize();
    if (!_rectTransform) return;
    engine::Vec2 parent = _rectTransform->parentRect().size();
    // A parent that had no size when first seen gives no proportion: keep the margins.
    auto ratio = [](float now, float then) { return then != 0 ? now / then : 1.0f; };
    engine::Vec2 k{ratio(parent.x, _referenceParentSize.x), ratio(parent.y, _referenceParentSize.y)};
    // Scaling the recorded offsets, not the current ones, keeps repeated calls from compounding: a
    // parent grown from 800 to 1000 wide turns an x offset of 20 into 25 however often this runs.
    _rectTransform->setOffsetMin(_originalOffsetMin.Scale(k));
    _rectTransform->setOffsetMax(_originalOffsetMax.Scale(k));
}

void AdaptativeRectTransformStrechMargin::Awake() {
    AdaptMargin();
}

void AdaptativeRectTransformStrechMargin::Update() {
    if (_adaptedInUpdate) return;
    _adaptedInUpdate = true;
    AdaptMargin();
}

}  // namespace Quarrow
