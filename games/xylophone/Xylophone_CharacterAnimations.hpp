// The dancing character beside the xylophone: idle until a note is played, then dancing with a jump
// now and then, back to idle once no note has come for a while.
#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Manager;

enum class Xylophone_CharacterAnimationState { Idle = 0, Dance = 1 };

class Xylophone_CharacterAnimations : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Animator> _animator;
    std::string _toIdleTriggerName = "Idle";
    std::string _toDanceTriggerName = "Dance";
    std::string _toJumpTriggerName = "Jump";
    float _timeToReturnToIdle = 2;
    engine::Vec2 _timeToJumpRange{2, 4};  // seconds, lowest and highest

    Xylophone_CharacterAnimationState state() const { return _state; }

    void NotePlayed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetTrigger(const std::string& name);
    void DrawTimeToJump();

    Xylophone_CharacterAnimationState _state = Xylophone_CharacterAnimationState::Idle;
    float _timePassedSinceLastNote = 0;
    float _timePassedSinceLastJump = 0;
    float _timeToJump = 0;
    engine::Handle<Xylophone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Xylophone
