// A loose shape of the shape sorter that the child drags with a finger. Released over its own hole it
// flies in, shrinks away and is praised; over another hole it slides back to its place of the round;
// anywhere else it stays where it was let go and floats.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/shapesorter/ShapeSorter_Shape.hpp"
#include "shell/fx/FollowPointer.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_BoardHost;
class ShapeSorter_Hole;

class ShapeSorter_Piece : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    // Scene-set.
    ShapeSorter_Shape Shape = ShapeSorter_Shape::None;
    std::string _dropAudioClip;
    std::string _dropInHoleAudioClip;
    std::string _shapeNameVoiceKey;
    std::vector<std::string> _shapePhrasesVoiceKeys;
    engine::Handle<engine::Image> _image;
    // Drags the piece with the finger while enabled.
    engine::Handle<FollowPointer> _followPointer;
    float _scaleValueWhenGrabbed = 1;
    float _scaleWhenGrabbedDuration = 0;
    engine::Ease _scaleWhenGrabbedEase = engine::Ease::Linear;
    float _moveToHoleDuration = 0;
    engine::Ease _moveToHoleEase = engine::Ease::Linear;
    float _scaleWhenDroppedInHoleDuration = 0;
    engine::Ease _scaleWhenDroppedInHoleEase = engine::Ease::Linear;
    float _returnToInitialPositionDuration = 0;
    engine::Ease _returnToInitialPositionEase = engine::Ease::Linear;
    float _floatAmount = 0;
    float _floatUpDuration = 1;

    bool Grabbed() const { return _grabbed; }
    bool DroppedInHole() const { return _droppedInHole; }
    engine::Vec2 initialPosition() const { return _initialPosition; }
    bool IsFloating() const { return _floatingTween && _floatingTween->IsActive(); }
    bool IsFollowingPointer() const { return _followPointer && _followPointer->enabled(); }

    void Initialize();
    void SetInputEnabled(bool enabled);
    void Grab();
    void Drop();
    void DropOnTable();
    void DropInHole(ShapeSorter_Hole* hole);
    void ReturnToInitialPosition();
    void ScaleUpWhenGrabbed();
    void ScaleDownWhenDropped();
    void StartFloatingTween();
    void StopFloatingTween();
    void Tutorial_SetHighlight(bool highlight);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnDestroy() override;

  private:
    ShapeSorter_BoardHost* Manager();
    void SetFollowing(bool follow);
    void SetCatchesPointer(bool catches);
    void PlaySound(const std::string& name) const;

    engine::SequencePtr _currentAnimationSequence;
    engine::TweenPtr _imageTween;
    engine::TweenPtr _floatingTween;
    engine::TweenPtr _highlightTween;
    engine::Vec2 _initialPosition;
    // Where the picture rests on the piece, as built: a flight into a hole moves it away.
    engine::Vec3 _imageRestPosition;
    bool _grabbed = false;
    bool _droppedInHole = false;
};

}  // namespace Tumblewick::Games::ShapeSorter
