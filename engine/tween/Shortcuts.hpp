// One-line tweens of engine objects: each targets the object (kill by target works on it) and dies
// quietly with it. UI shortcuts (anchored position, colours, alpha, fill, size) sit with the UI room.
#pragma once
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// The lifetime token a tween of `object` watches.
inline std::weak_ptr<void> TweenLifetime(const Object* object) {
    return std::const_pointer_cast<Object>(object->shared_from_this());
}

// Binds a tween to its object: kill-by-target key and lifetime.
inline TweenPtr Targeting(TweenPtr tween, const Object* object) {
    return tween->SetTarget(object, TweenLifetime(object));
}

TweenPtr DOMove(Transform* t, Vec3 to, float duration);
TweenPtr DOLocalMove(Transform* t, Vec3 to, float duration);
TweenPtr DOMoveX(Transform* t, float x, float duration);
TweenPtr DOMoveY(Transform* t, float y, float duration);
TweenPtr DOLocalMoveX(Transform* t, float x, float duration);
TweenPtr DOLocalMoveY(Transform* t, float y, float duration);
TweenPtr DOScale(Transform* t, Vec3 to, float duration);
TweenPtr DOScale(Transform* t, float to, float duration);
TweenPtr DORotate(Transform* t, float z, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* t, float z, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchRotation(Transform* t, float punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90);
TweenPtr DOShakeRotation(Transform* t, float duration, float strength, int vibrato = 10,
                         float randomness = 90);
TweenPtr DOShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
// Kills every tween that targets the object; complete: jump them to their ends first.
int DOKill(const Object* object, bool complete = false);

}  // namespace engine
