// The xylophone's dancing character.
#include "games/xylophone/Xylophone_CharacterAnimations.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"

namespace Tumblewick::Games::Xylophone {

void Xylophone_CharacterAnimations::Awake() {
    _timePassedSinceLastNote = 0;
    SetTrigger(_toIdleTriggerName);
    DrawTimeToJump();
}

void Xylophone_CharacterAnimations::Start() {
    _manager = TumblewickBaseGame::InstanceAs<Xylophone_Manager>();
    if (_manager) _manager->OnNotePlayed.Add(this, &Xylophone_CharacterAnimations::NotePlayed);
    // Update is needed only while dancing, so the component sleeps until a note wakes it. The
    // subscription above still delivers notes while it is disabled.
    setEnabled(false);
    _state = Xylophone_CharacterAnimationState::Idle;
}

void Xylophone_CharacterAnimations::OnDestroy() {
    if (_manager) _manager->OnNotePlayed.Remove(this, &Xylophone_CharacterAnimations::NotePlayed);
}

void Xylophone_CharacterAnimations::SetTrigger(const std::string& name) {
    if (_animator) _animator->SetTrigger(name);
}

void Xylophone_CharacterAnimations::DrawTimeToJump() {
    _timeToJump = engine::Random::Range(_timeToJumpRange.x, _timeToJumpRange.y);
}

// Every note puts off the return to idle, but only the first one from idle sends the trigger and
// restarts the jump timer. Later notes would otherwise restart the dance and keep delaying the
// jump.
void Xylophone_CharacterAnimations::NotePlayed() {
    _timePassedSinceLastNote = 0;
    if (_state == Xylophone_CharacterAnimationState::Dance) return;
    _timePassedSinceLastJump = 0;
    SetTrigger(_toDanceTriggerName);
    setEnabled(true);
    _state = Xylophone_CharacterAnimationState::Dance;
}

void Xylophone_CharacterAnimations::Update() {
    float dt = engine::Time::deltaTime();
    _timePassedSinceLastNote += dt;
    _timePassedSinceLastJump += dt;
    // Checked before the jump, so no jump is triggered in the frame that returns to idle. With a
    // limit of 2.5 s, notes at 0 s and 2 s keep the dance going until just after 4.5 s.
    if (_timePassedSinceLastNote > _timeToReturnToIdle) {
        SetTrigger(_toIdleTriggerName);
        setEnabled(false);
        _state = Xylophone_CharacterAnimationState::Idle;
    } else if (_timePassedSinceLastJump > _timeToJump) {
        _timePassedSinceLastJump = 0;
        // A new wait is drawn after each jump, so the jumps do not fall into a steady rhythm.
        DrawTimeToJump();
        SetTrigger(_toJumpTriggerName);
    }
}

}  // namespace Tumblewick::Games::Xylophone
