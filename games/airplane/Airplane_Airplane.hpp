// The child's plane: it follows the finger while input is on, flies in from the left at the start of a
// round and out to the right at its end (always coming back from the left), and bounces when it
// catches a right balloon. Balloons react to its collider.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "shell/fx/FollowPointer.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Airplane : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<FollowPointer> _followPointer;
    engine::Handle<engine::Collider2D> _collider;
    std::string _movementAudioClip;
    engine::Handle<engine::ParticleSystem> _particles;
    float _outOfScreenPosX = 2000;
    float _inScreenStartPosX = -400;
    float _enterAnimationDuration = 1.2f;
    engine::Ease _enterAnimationEase = engine::Ease::OutQuad;
    float _exitAnimationDuration = 1.0f;
    engine::Ease _exitAnimationEase = engine::Ease::InQuad;

    void SetFollowPointerEnabled(bool enabled);
    void SetColliderEnabled(bool enabled);
    void GoToOutOfScreenLeftInstantly();
    void PlayMovementSound();
    engine::TweenPtr DoEnterAnimation();
    engine::TweenPtr DoExitAnimation();
    engine::TweenPtr DoCorrectFeedbackAnimation();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tumblewick::Games::Airplane
