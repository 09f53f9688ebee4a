// The wheel's lever.
#include "games/rotavox/Rotavox_Handle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/Shortcuts.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"
#include "shell/layout/LookAtTransformExtensions.hpp"

namespace Tumblewick::Games::Rotavox {

// Turns drags and taps on the lever into wheel spins, working in signed angles so that lower arm
// positions compare as smaller numbers: Normalize maps 330 to -30 and 180 to -180. OnDrag poses
// the arm directly and Release then compares its angle with the spin threshold, while a click
// plays the whole pull as one sequence. Both build their motion in NewArmSequence, whose
// _animating flag joins the wheel's IsRotating in AcceptsInput to refuse input meanwhile.
float Rotavox_Handle::Normalize(float degrees) {
    return std::fmod(Angle360(degrees) + 180, 360.0f) - 180;
}

Rotavox_Manager* Rotavox_Handle::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Rotavox_Manager>();
    return _manager.get();
}

void Rotavox_Handle::Start() {
    Manager();
    // The scene pose becomes OnDrag's upper limit, so it must not lie below _minZRotation:
    // std::clamp needs ordered bounds.
    if (_rotatingHandleTransform) _defaultZRotation = Normalize(_rotatingHandleTransform->localEulerZ());
}

void Rotavox_Handle::OnDestroy() {
    if (_animationSequence) _animationSequence->Kill();
}

// Testing the wheel and the arm here lets the callers use both without null checks of their own.
bool Rotavox_Handle::AcceptsInput() {
    Rotavox_Manager* manager = Manager();
    return manager && manager->InputEnabled() && _wheel && !_wheel->IsRotating && !_animating &&
           _rotatingHandleTransform;
}

float Rotavox_Handle::ArmAngle() const {
    return Normalize(_rotatingHandleTransform->localEulerZ());
}

void Rotavox_Handle::OnBeginDrag(engine::PointerEventData&) {
    _dragging = true;
}

void Rotavox_Handle::OnDrag(engine::PointerEventData& eventData) {
    if (!AcceptsInput()) return;
    engine::Transform* arm = _rotatingHandleTransform.get();
    float kept = arm->localEulerZ();
    LookAtTransformExtensions::LookAt2D(arm, engine::Vec3{eventData.position.x, eventData.position.y, 0});
    // With a resting angle of 0 and the default limits, a look-at angle of 25 gives -20, which is
    // kept, and 5 gives -40, which is clamped to -30.
    float a = Normalize(arm->localEulerZ() - 45);
    if (a > 90 || a < -90)
        arm->setLocalEulerZ(kept);  // the finger is behind the lever
    else
        arm->setLocalEulerZ(std::clamp(a, _minZRotation, _defaultZRotation));
}

void Rotavox_Handle::OnEndDrag(engine::PointerEventData&) {
    Release();
    _dragging = false;
}

engine::SequencePtr Rotavox_Handle::NewArmSequence() {
    if (_animationSequence) _animationSequence->Kill();
    _animationSequence = engine::Sequence::Create();
    _animationSequence->OnStart([this] { _animating = true; })->OnComplete([this] { _animating = false; });
    return _animationSequence;
}

void Rotavox_Handle::Release() {
    if (!AcceptsInput()) return;
    // Read before the return tween moves the arm. By default -20 spins the wheel and -10 only
    // springs back.
    bool spin = ArmAngle() <= _zRotationToSpin;
    NewArmSequence()->Append(
        engine::DOLocalRotate(
            _rotatingHandleTransform.get(), _defaultZRotation,
            spin ? _toDefaultRotationDurationOnCorrectDrag : _toDefaultRotationDurationOnFailedDrag)
            ->SetEase(spin ? _toDefaultRotationEaseOnCorrectDrag : _toDefaultRotationEaseOnFailedDrag));
    if (spin) _wheel->RotateRandomly();
}

void Rotavox_Handle::OnPointerClick(engine::PointerEventData&) {
    if (!AcceptsInput() || _dragging) return;
    engine::Transform* arm = _rotatingHandleTransform.get();
    // The callback runs after the downward tween, when the wheel may be gone, so it tests its own
    // copy of the handle.
    engine::Handle<Rotavox_Wheel> wheel = _wheel;
    NewArmSequence()
        ->Append(engine::DOLocalRotate(arm, _minZRotation, _toMaxRotationDurationOnClick)
                     ->SetEase(_toMaxRotationEaseOnClick))
        ->AppendCallback([wheel] {
            if (wheel) wheel->RotateRandomly();
        })
        ->Append(engine::DOLocalRotate(arm, _defaultZRotation, _toDefaultRotationDurationOnClick)
                     ->SetEase(_toDefaultRotationEaseOnClick));
}

}  // namespace Tumblewick::Games::Rotavox
