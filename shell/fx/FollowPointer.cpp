/*
 * Moves a picture to the held pointer each frame and then tilts it by how far that moved it
 * sideways. The move comes first because the tilt is worked out from the position before and after
 * it. With no pointer held the picture stays put, its speed is zero and the tilt eases back to
 * upright.
 */
#include "shell/fx/FollowPointer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Camera.hpp"

namespace Tumblewick {
namespace {
bool PointerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}
engine::Vec2 PointerPosition() {
    return engine::Input::mousePosition();
}
}  // namespace

engine::Vec2 FollowPointer::PivotOffset() const {
    if (!_rectTransform) return {};
    // Half the size in screen pixels: a 100 x 50 picture at scale factor 2 gives w = 100 and h =
    // 50. To put its top edge under the finger, the centre has to go 50 below it, hence {0, -h}.
    float factor = _canvas ? _canvas->scaleFactor() : 1.0f;
    engine::Rect r = _rectTransform->rect();
    float w = r.width * factor / 2, h = r.height * factor / 2;
    switch (_pivot) {
        case FollowPointer_Pivot::Center:
            return {0, 0};
        case FollowPointer_Pivot::Top:
            return {0, -h};
        case FollowPointer_Pivot::Bottom:
            return {0, h};
        case FollowPointer_Pivot::Left:
            return {w, 0};
        case FollowPointer_Pivot::Right:
            return {-w, 0};
        case FollowPointer_Pivot::TopLeft:
            return {w, -h};
        case FollowPointer_Pivot::TopRight:
            return {-w, -h};
        case FollowPointer_Pivot::BottomLeft:
            return {w, h};
        case FollowPointer_Pivot::BottomRight:
            return {-w, h};
    }
    return {};
}

void FollowPointer::OnEnable() {
    if (!_snapOnEnable || !_rectTransform) return;
    engine::Vec2 target = PointerPosition() + PivotOffset();
    _rectTransform->setPosition({target.x, target.y, 0});
}

void FollowPointer::Update() {
    if (!_rectTransform) return;
    engine::RectTransform& rect = *_rectTransform;
    const float dt = engine::Time::deltaTime();
    // Read before the move below, or the speed would come out as zero.
    const float x0 = rect.position().x;
    if (PointerHeld()) {
        engine::Vec3 target = PointerPosition() + PivotOffset();
        if (!_overlayCanvas) {
            if (engine::Camera* camera = engine::Camera::main()) target = camera->ScreenToWorldPoint(target);
        }
        target.z = 0;
        if (_smooth) {
            // The share of the remaining way covered in this frame: 20 per second over 0.02
            // seconds is 0.4. The clamp stops a long frame from overshooting, as 0.1 seconds would
            // give 2.
            float t = std::clamp(_followSmooth * dt, 0.0f, 1.0f);
            rect.setPosition(engine::Vec3::Lerp(rect.position(), target, t));
        } else {
            rect.setPosition(target);
        }
    }
    // A frozen clock (time scale 0) gives no speed to tilt by.
    if (!_sway || dt <= 0) return;
    // Old minus new, so a move to the right gives a negative speed and a negative, clockwise
    // angle. With the defaults, 875 units per second to the right aims at half the full tilt,
    // -22.5 degrees, and anything past 1750 at -45.
    float v = (x0 - rect.position().x) / dt;
    float angle = _maxRotation * std::clamp(std::abs(v) / _maxVelocity, 0.0f, 1.0f) * (v > 0 ? 1.0f : -1.0f);
    float current = rect.localEulerZ();
    float t = std::clamp(_rotationSmooth * dt, 0.0f, 1.0f);
    // DeltaAngle gives the turn the short way round, so the picture does not spin through a full
    // circle when the angles lie on either side of the wrap.
    rect.setLocalEulerZ(current + engine::math::DeltaAngle(current, angle) * t);
}

}  // namespace Tumblewick
