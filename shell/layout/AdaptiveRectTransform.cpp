/*
 * Places the rectangle once, from Awake or else the first Update.
 */
#include "shell/layout/AdaptiveRectTransform.hpp"

#include "engine/core/Check.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/layout/AspectBlend.hpp"

void AdaptiveRectTransform::Awake() {
    if (InitOnAwake) Initialize();
}

void AdaptiveRectTransform::Update() {
    if (!_initialized) Initialize();
}

void AdaptiveRectTransform::Initialize() {
    // Set ahead of the check, so a missing rectangle is reported once and not at every update.
    _initialized = true;
    auto* rt = engine::RectTransform::Of(gameObject());
    TW_CHECK(rt, "[AdaptiveRectTransform.Initialize] '" + name() + "' has no rectangle");
    float left =
        Tumblewick::AspectBlend(PhoneLeftAnchor, TabletLeftAnchor, _phoneAspectRatio, _tabletAspectRatio);
    rt->setAnchorMin({left, rt->anchorMin().y});
    // Mirrors the left side: 0.2 gives anchors 0.2 and 0.8.
    rt->setAnchorMax({1 - left, rt->anchorMax().y});
    rt->setOffsetMin({0, rt->offsetMin().y});
    rt->setOffsetMax({0, rt->offsetMax().y});
    // Comes last because the width depends on the anchors and offsets set above.
    if (HeightSameAsWidth) rt->setSizeDelta({rt->sizeDelta().x, rt->rect().width});
}
