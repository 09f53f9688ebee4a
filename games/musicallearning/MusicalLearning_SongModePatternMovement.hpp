// A background pattern that drifts down endlessly while its layer shows: the pattern is twice as tall
// as its parent and slides from a quarter of its height above the centre to a quarter below, then
// starts again from the top, so the tiles seem to flow without end.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_SongModePatternMovement : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::RectTransform> _parent;
    float _fullMovementDuration = 8;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::TweenPtr _movementTween;
};

// Fades the layer a pattern moves on to `alpha` over a second: it is active from the start of a fade in
// until the end of a fade out.
engine::TweenPtr FadePatternLayer(engine::CanvasGroup* layer, float alpha);

// The animal wheel's quiz background moves the same way.
using Rotavox_QuizModePatternMovement = MusicalLearning_SongModePatternMovement;

}  // namespace Tumblewick::Games::MusicalLearning
