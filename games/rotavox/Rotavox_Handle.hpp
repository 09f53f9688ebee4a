// The wheel's lever. The child pulls its arm down (it follows the finger between its resting angle and
// its lowest) or taps it; a pull let go low enough, or any tap, spins the wheel while the arm springs
// back. It takes no input while the wheel turns or the arm moves.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_Manager;
class Rotavox_Wheel;

class Rotavox_Handle : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
  public:
    // Scene-set.
    engine::Handle<Rotavox_Wheel> _wheel;
    engine::Handle<engine::Transform> _rotatingHandleTransform;
    float _minZRotation = -30;
    float _zRotationToSpin = -15;
    float _toDefaultRotationDurationOnCorrectDrag = 0.4f;
    engine::Ease _toDefaultRotationEaseOnCorrectDrag = engine::Ease::OutBack;
    float _toDefaultRotationDurationOnFailedDrag = 0.25f;
    engine::Ease _toDefaultRotationEaseOnFailedDrag = engine::Ease::OutQuad;
    float _toMaxRotationDurationOnClick = 0.2f;
    engine::Ease _toMaxRotationEaseOnClick = engine::Ease::InQuad;
    float _toDefaultRotationDurationOnClick = 0.4f;
    engine::Ease _toDefaultRotationEaseOnClick = engine::Ease::OutBack;

    // An angle as −180 ≤ a < 180.
    static float Normalize(float degrees);
    bool animating() const { return _animating; }
    bool AcceptsInput();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;

  private:
    Rotavox_Manager* Manager();
    float ArmAngle() const;
    void Release();
    engine::SequencePtr NewArmSequence();

    engine::SequencePtr _animationSequence;
    float _defaultZRotation = 0;
    bool _dragging = false, _animating = false;
    engine::Handle<Rotavox_Manager> _manager;
};

}  // namespace Tumblewick::Games::Rotavox
