// The animal wheel: a ring of picture sections that turns behind a fixed window. The child drags it
// round (it follows the angle the finger sweeps about its centre and snaps to the nearest section when
// let go) or spins it with the lever; at rest, the section in the window plays its item. The quiz takes
// the music item out of the list and puts it back where it was.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/rotavox/Rotavox_WheelItem.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_Manager;
class Rotavox_WheelSection;
class Rotavox_WheelCenterSectionTrigger;

class Rotavox_Wheel : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
  public:
    struct IntRange {
        int x = 0, y = 1;  // from x inclusive to y exclusive
    };

    // Scene-set.
    engine::Handle<engine::Transform> _rotatingObject;
    engine::Handle<engine::Transform> _inputRotationReference;  // at the centre, turned towards the finger
    float _rotationTweenDuration = 2;
    IntRange _randomSectionsWithHandleRange{8, 16};
    engine::Handle<Rotavox_WheelCenterSectionTrigger> _wheelCenterSectionTrigger;
    engine::Handle<engine::Image> _wheelOutlineImage;
    engine::Color _wheelOutlineDefaultColor;
    engine::Color _wheelOutlineVariantColor = engine::Color::White();
    std::vector<Rotavox_WheelItemPtr> _wheelItems;  // in wheel order, the music item among them
    Rotavox_WheelItemPtr _songWheelItem;
    std::shared_ptr<engine::AudioClip> _spinningAudioClip;
    std::vector<engine::Handle<Rotavox_WheelSection>> _wheelSections;  // in ring order
    float _angleIncrement = 45;                                        // degrees between two sections

    // Dragged, snapping or spinning.
    bool IsRotating = false;

    int direction() const { return _direction; }
    // The wheel's angle, 0 ≤ angle < 360.
    float Angle() const;
    engine::Vec3 CenterSectionPosition() const;
    bool HasAnimalItem() const;
    // A random animal of the list; none, with an error, when the list holds no animal.
    Rotavox_WheelItemPtr GetRandomAnimalWheelItem() const;
    // The item a section leaving the changer area takes: the one after its neighbour's in the turning
    // direction, wrapping at both ends of the list.
    Rotavox_WheelItemPtr GetWheelItem(int wheelSectionIndex) const;

    // The angle a wheel at `angle` snaps to: the nearest multiple of `increment`, an exact half going
    // to the even multiple.
    static float SnapAngle(float angle, float increment);
    // +1 when the finger's angle went from `last` to `now` the positive way round (the shorter way
    // across 0°/360°), −1 the other way.
    static int StepDirection(float last, float now);

    void RotateRandomly();
    void Rotate(float angles, bool doOnCenteredCallback);
    void MoveToCurrentCentralSection();
    void StartQuizMode();
    void StopQuizMode();
    void MakeOutlineVariantColor();
    void MakeOutlineDefaultColor();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Rotavox_Manager* Manager();
    bool InputEnabled();
    float TurnReferenceTowards(engine::Vec2 pointer);
    void StopRotationTweens();
    void OnCentered();

    int _direction = 0;
    float _lastEulerZ = 0;
    float _inputRotationStartEulerZ = 0;
    float _inputRotationLastEulerZ = 0;
    int _songWheelItemIndex = -1;
    engine::TweenPtr _snapRotationTween, _randomRotationTween, _wheelOutlineColorChangeTween;
    engine::Handle<Rotavox_Manager> _manager;
};

// An angle in degrees as 0 ≤ angle < 360.
float Angle360(float degrees);

}  // namespace Tumblewick::Games::Rotavox
