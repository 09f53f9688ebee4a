// The animal wheel.
#include "games/rotavox/Rotavox_Wheel.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_WheelCenterSectionTrigger.hpp"
#include "games/rotavox/Rotavox_WheelSection.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/layout/LookAtTransformExtensions.hpp"
#include "shell/layout/MathExtensions.hpp"

namespace Tumblewick::Games::Rotavox {

// Turns the ring by finger, by lever or for the quiz, and hands out items so that a list longer
// than the ring can pass through it. A drag poses the ring directly and ends in a snap tween,
// while Rotate plays a whole turn as one tween; IsRotating stays up until either finishes.
// _direction records which way the ring last moved, and GetWheelItem uses it to pick the next
// item. Angles are kept in 0 to below 360 by Angle360, which also maps to 0 a tiny negative input
// that rounds up to 360.
float Angle360(float degrees) {
    float a = engine::math::Repeat(degrees, 360);
    return a >= 360 ? 0 : a;
}

// With an increment of 45, 100 becomes 90 and 350 becomes 360, which is not wrapped back to 0. A
// zero increment returns the angle as it is instead of dividing by it.
float Rotavox_Wheel::SnapAngle(float angle, float increment) {
    if (increment == 0) return angle;
    return MathExtensions::RoundHalfToEven(angle / increment) * increment;
}

// Uses the signed short way round, so a step from 350 to 10 counts as +20 and not -340. No
// movement gives 1, so the result is never 0.
int Rotavox_Wheel::StepDirection(float last, float now) {
    return engine::math::DeltaAngle(last, now) < 0 ? -1 : 1;
}

Rotavox_Manager* Rotavox_Wheel::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Rotavox_Manager>();
    return _manager.get();
}

// Includes the test for _rotatingObject, which OnDrag then uses without checking.
bool Rotavox_Wheel::InputEnabled() {
    Rotavox_Manager* manager = Manager();
    return manager && manager->InputEnabled() && _rotatingObject;
}

void Rotavox_Wheel::Awake() {
    if (_wheelItems.size() < _wheelSections.size())
        engine::Log::Warning("WARNING: [Rotavox_Wheel.Awake] " + std::to_string(_wheelItems.size()) +
                             " items for " + std::to_string(_wheelSections.size()) +
                             " sections: give the wheel at least one item a section");
    // Pairs sections and items by index; items beyond the last section wait in the list until
    // GetWheelItem brings them in.
    for (std::size_t i = 0; i < _wheelSections.size() && i < _wheelItems.size(); ++i)
        if (_wheelSections[i]) _wheelSections[i]->SetWheelItem(_wheelItems[i]);
    // The place is noted now because StartQuizMode removes the song and StopQuizMode must put it
    // back there. -1 means it was not in the list, and then nothing is put back.
    auto song = std::find(_wheelItems.begin(), _wheelItems.end(), _songWheelItem);
    _songWheelItemIndex = song == _wheelItems.end() ? -1 : static_cast<int>(song - _wheelItems.begin());
}

void Rotavox_Wheel::Start() {
    Manager();
}

void Rotavox_Wheel::OnDestroy() {
    StopRotationTweens();
    if (_wheelOutlineColorChangeTween) _wheelOutlineColorChangeTween->Kill();
}

float Rotavox_Wheel::Angle() const {
    return _rotatingObject ? Angle360(_rotatingObject->localEulerZ()) : 0;
}

// Falls back from the centred section's icon to the window and then to the wheel itself, so the
// tutorial hand has a place to point at even when no section is centred.
engine::Vec3 Rotavox_Wheel::CenterSectionPosition() const {
    Rotavox_WheelSection* centre =
        _wheelCenterSectionTrigger ? _wheelCenterSectionTrigger->CenterSection() : nullptr;
    if (centre) return centre->IconPosition();
    return _wheelCenterSectionTrigger ? _wheelCenterSectionTrigger->transform()->position()
                                      : transform()->position();
}

bool Rotavox_Wheel::HasAnimalItem() const {
    return std::any_of(_wheelItems.begin(), _wheelItems.end(), [](const Rotavox_WheelItemPtr& item) {
        return item && item->Type == Rotavox_WheelItemType::Animal;
    });
}

// Drawn over the whole list until an animal comes up, so only with one there.
Rotavox_WheelItemPtr Rotavox_Wheel::GetRandomAnimalWheelItem() const {
    if (!HasAnimalItem()) {
        engine::Log::Error("ERROR: [Rotavox_Wheel.GetRandomAnimalWheelItem] the wheel holds no animal item");
        return nullptr;
    }
    // Drawing again on a miss keeps every animal entry equally likely. The upper bound of the draw
    // is exclusive, so the index stays inside the list.
    for (;;) {
        const Rotavox_WheelItemPtr& item = _wheelItems[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(_wheelItems.size())))];
        if (item && item->Type == Rotavox_WheelItemType::Animal) return item;
    }
}

// Continues the item order from the neighbour on the side given by _direction, with both lists
// wrapping round. With 8 sections, 12 items and direction 1, section 0 looks at section 7; if that
// shows item 7, the result is item 8. With direction -1, section 7 looks at section 0, and item 0
// there leads to item 11.
Rotavox_WheelItemPtr Rotavox_Wheel::GetWheelItem(int wheelSectionIndex) const {
    int sections = static_cast<int>(_wheelSections.size());
    int items = static_cast<int>(_wheelItems.size());
    if (sections == 0 || items == 0) return nullptr;
    int j = wheelSectionIndex - _direction;
    if (j < 0) j = sections - 1;
    if (j >= sections) j = 0;
    Rotavox_WheelSection* neighbour = _wheelSections[static_cast<std::size_t>(j)].get();
    auto found = neighbour ? std::find(_wheelItems.begin(), _wheelItems.end(), neighbour->WheelItem)
                           : _wheelItems.end();
    // A neighbour's item may be missing from the list, as the song is during the quiz. The -1 then
    // leads to the first item when moving forward and to the last when moving back.
    int p = (found == _wheelItems.end() ? -1 : static_cast<int>(found - _wheelItems.begin())) + _direction;
    if (p < 0) return _wheelItems.back();
    if (p >= items) return _wheelItems.front();
    return _wheelItems[static_cast<std::size_t>(p)];
}

void Rotavox_Wheel::StopRotationTweens() {
    if (_snapRotationTween) _snapRotationTween->Kill();
    if (_randomRotationTween) _randomRotationTween->Kill();
    _snapRotationTween = _randomRotationTween = nullptr;
}

// Reads the pointer's bearing from a separate reference transform in world space. Without that
// transform the bearing is always 0, so a drag leaves the ring where it was.
float Rotavox_Wheel::TurnReferenceTowards(engine::Vec2 pointer) {
    if (!_inputRotationReference) return 0;
    LookAtTransformExtensions::LookAt2D(_inputRotationReference.get(), engine::Vec3{pointer.x, pointer.y, 0});
    return Angle360(_inputRotationReference->eulerZ());
}

void Rotavox_Wheel::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!InputEnabled()) return;
    IsRotating = false;
    StopRotationTweens();
    IsRotating = true;
    _lastEulerZ = Angle();
    _inputRotationStartEulerZ = TurnReferenceTowards(eventData.position);
    // The first step of a drag is measured from where this drag began, not from the last drag's end.
    _inputRotationLastEulerZ = _inputRotationStartEulerZ;
}

void Rotavox_Wheel::OnDrag(engine::PointerEventData& eventData) {
    if (!InputEnabled()) return;
    float a = TurnReferenceTowards(eventData.position);
    // Has to be worked out before the last bearing is overwritten on the next line.
    _direction = StepDirection(_inputRotationLastEulerZ, a);
    _inputRotationLastEulerZ = a;
    // Measured from the start of the drag, so rounding does not build up over many steps. A ring
    // at 350 with the pointer going from 80 to 100 gives 370, which is stored as 10.
    _rotatingObject->setLocalEulerZ(Angle360(a - _inputRotationStartEulerZ + _lastEulerZ));
}

void Rotavox_Wheel::OnEndDrag(engine::PointerEventData&) {
    if (!InputEnabled()) return;
    MoveToCurrentCentralSection();
}

void Rotavox_Wheel::MoveToCurrentCentralSection() {
    if (!_rotatingObject) return;
    _rotatingObject->setLocalEulerZ(Angle());
    _snapRotationTween = engine::DOLocalRotate(_rotatingObject.get(), SnapAngle(Angle(), _angleIncrement),
                                               0.5f, engine::RotateMode::Fast)
                             ->OnComplete([this] { OnCentered(); });
}

// Expects a positive turn, since it records the direction as 1 whatever the sign.
void Rotavox_Wheel::Rotate(float angles, bool doOnCenteredCallback) {
    if (!_rotatingObject) return;
    StopRotationTweens();
    IsRotating = true;
    _direction = 1;
    // A turn of `angles` from where the wheel is, whatever angle a last tween left it at.
    _rotatingObject->setLocalEulerZ(Angle());
    // The target may lie past 360, and FastBeyond360 lets the tween run the full distance: from
    // 90, a turn of 405 runs to 495 instead of stopping after 45.
    _randomRotationTween = engine::DOLocalRotate(_rotatingObject.get(), Angle() + angles,
                                                 _rotationTweenDuration, engine::RotateMode::FastBeyond360)
                               ->SetEase(engine::Ease::OutBack)
                               ->OnComplete([this, doOnCenteredCallback] {
                                   // The quiz's own turns pass false, so the section they happen
                                   // to stop on is not activated as if the child had chosen it.
                                   if (doOnCenteredCallback)
                                       OnCentered();
                                   else
                                       IsRotating = false;
                               });
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && _spinningAudioClip)
        audio->PlaySound(_spinningAudioClip, 1);
}

void Rotavox_Wheel::RotateRandomly() {
    // The upper bound is held at least one above the lower, so the range is never empty or
    // reversed: 5 and 5 becomes 5 to 6.
    int sections = engine::Random::Range(
        _randomSectionsWithHandleRange.x,
        std::max(_randomSectionsWithHandleRange.x + 1, _randomSectionsWithHandleRange.y));
    Rotate(static_cast<float>(sections) * _angleIncrement, true);
}

void Rotavox_Wheel::OnCentered() {
    // Lowered before the section reacts, so that whatever it starts finds the wheel at rest, and
    // before the early return, so that the lever works again even when no section is centred.
    IsRotating = false;
    Rotavox_WheelSection* centre =
        _wheelCenterSectionTrigger ? _wheelCenterSectionTrigger->CenterSection() : nullptr;
    if (!centre) {
        engine::Log::Warning(
            "WARNING: [Rotavox_Wheel.OnCentered] no section rests in the window: lay the ring out "
            "so that one does at every step");
        return;
    }
    centre->OnCentered();
}

void Rotavox_Wheel::StartQuizMode() {
    MakeOutlineVariantColor();
    std::erase(_wheelItems, _songWheelItem);
    // One step for each item left after the song is removed: 11 items at 45 degrees make a turn of
    // 495.
    Rotate(_angleIncrement * static_cast<float>(_wheelItems.size()), false);
}

void Rotavox_Wheel::StopQuizMode() {
    MakeOutlineDefaultColor();
    // The search prevents a second copy when this runs without a quiz before it. For a list a, b,
    // song, c the noted index is 2; the quiz leaves a, b, c, and inserting at 2 restores the
    // order. The std::min keeps the position within the list.
    if (_songWheelItem &&
        std::find(_wheelItems.begin(), _wheelItems.end(), _songWheelItem) == _wheelItems.end() &&
        _songWheelItemIndex >= 0)
        _wheelItems.insert(
            _wheelItems.begin() + std::min<std::ptrdiff_t>(_songWheelItemIndex, std::ssize(_wheelItems)),
            _songWheelItem);
    // The count includes the song again, so this turn is one step longer than the one that opened
    // the quiz.
    Rotate(_angleIncrement * static_cast<float>(_wheelItems.size()), false);
}

void Rotavox_Wheel::MakeOutlineVariantColor() {
    if (_wheelOutlineImage)
        _wheelOutlineColorChangeTween =
            engine::DOColor(_wheelOutlineImage.get(), _wheelOutlineVariantColor, 1);
}

void Rotavox_Wheel::MakeOutlineDefaultColor() {
    if (_wheelOutlineImage)
        _wheelOutlineColorChangeTween =
            engine::DOColor(_wheelOutlineImage.get(), _wheelOutlineDefaultColor, 1);
}

}  // namespace Tumblewick::Games::Rotavox
