/*
 * Awake and Update share one flag, so the scale is written once and a scale set later by other
 * code stays.
 */
#include "shell/layout/AdaptiveScale.hpp"

#include "engine/core/Transform.hpp"
#include "shell/layout/AspectBlend.hpp"

void AdaptiveScale::Awake() {
    if (InitOnAwake) Initialize();
}

void AdaptiveScale::Update() {
    if (!_initialized) Initialize();
}

void AdaptiveScale::Initialize() {
    _initialized = true;
    float s = Tumblewick::AspectBlend(PhoneScale, TabletScale, _phoneAspectRatio, _tabletAspectRatio);
    transform()->setLocalScale({s, s, s});
}
