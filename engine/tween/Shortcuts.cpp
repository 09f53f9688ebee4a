/*
 * Builds tweens over a transform's position, scale and angle. Each shortcut picks a getter and
 * setter pair, hands it to one of the Tween factories and passes the result through Targeting,
 * which ties the tween to the transform for killing and lifetime. The transform must therefore be
 * a live object already owned by a shared_ptr, since Targeting calls shared_from_this on it.
 */
#include "engine/tween/Shortcuts.hpp"

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {
// A getter and setter pair over one property of the transform. They hold a handle, so a tween that
// outlives its object never touches freed memory.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};
// Turns a pair of member functions into callables that look the object up on each call. Once it is
// gone, reads give a default T and writes do nothing.
template <class T>
Property<T> Of(Transform* t, T (Transform::*get)() const, void (Transform::*set)(T)) {
    Handle<Transform> h = t;
    return {[h, get] { return h ? (h.get()->*get)() : T{}; },
            [h, set](T v) {
                if (h) (h.get()->*set)(v);
            }};
}
// One component of a vector property (0 = x, 1 = y).
Property<float> Axis(Transform* t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis) {
    auto whole = Of<Vec3>(t, get, set);
    // An axis other than 0 means y; z cannot be reached this way.
    return {[whole, axis] { return axis == 0 ? whole.get().x : whole.get().y; },
            [whole, axis](float v) {
                // Reads the whole vector afresh on each write, so tweens on x and y of one object
                // can run side by side. With (1, 2, 3), writing 5 to x stores (5, 2, 3); a vector
                // saved earlier would undo the other tween's progress.
                Vec3 p = whole.get();
                (axis == 0 ? p.x : p.y) = v;
                whole.set(p);
            }};
}
// T is deduced from both the property and the end value, so the two must have the same type.
template <class T>
TweenPtr To(Transform* t, Property<T> p, T end, float d) {
    return Targeting(Tween::To<T>(p.get, p.set, end, d), t);
}
auto WorldPos(Transform* t) {
    return Of<Vec3>(t, &Transform::position, &Transform::setPosition);
}
auto Local(Transform* t) {
    return Of<Vec3>(t, &Transform::localPosition, &Transform::setLocalPosition);
}
auto Scale(Transform* t) {
    return Of<Vec3>(t, &Transform::localScale, &Transform::setLocalScale);
}
auto Angle(Transform* t) {
    return Of<float>(t, &Transform::eulerZ, &Transform::setEulerZ);
}
auto LocalAngle(Transform* t) {
    return Of<float>(t, &Transform::localEulerZ, &Transform::setLocalEulerZ);
}
}  // namespace

TweenPtr DOMove(Transform* t, Vec3 to, float d) {
    return To(t, WorldPos(t), to, d);
}
TweenPtr DOLocalMove(Transform* t, Vec3 to, float d) {
    return To(t, Local(t), to, d);
}
TweenPtr DOMoveX(Transform* t, float x, float d) {
    return To(t, Axis(t, &Transform::position, &Transform::setPosition, 0), x, d);
}
TweenPtr DOMoveY(Transform* t, float y, float d) {
    return To(t, Axis(t, &Transform::position, &Transform::setPosition, 1), y, d);
}
TweenPtr DOLocalMoveX(Transform* t, float x, float d) {
    return To(t, Axis(t, &Transform::localPosition, &Transform::setLocalPosition, 0), x, d);
}
TweenPtr DOLocalMoveY(Transform* t, float y, float d) {
    return To(t, Axis(t, &Transform::localPosition, &Transform::setLocalPosition, 1), y, d);
}
TweenPtr DOScale(Transform* t, Vec3 to, float d) {
    return To(t, Scale(t), to, d);
}
// Scales evenly and includes z: 2 becomes (2, 2, 2).
TweenPtr DOScale(Transform* t, float to, float d) {
    return DOScale(t, Vec3{to, to, to}, d);
}
// Goes through Tween::Rotate and not the plain To, so that `mode` reaches the tween.
TweenPtr DORotate(Transform* t, float z, float d, RotateMode mode) {
    auto p = Angle(t);
    return Targeting(Tween::Rotate(p.get, p.set, z, d, mode), t);
}
TweenPtr DOLocalRotate(Transform* t, float z, float d, RotateMode mode) {
    auto p = LocalAngle(t);
    return Targeting(Tween::Rotate(p.get, p.set, z, d, mode), t);
}
TweenPtr DOPunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    auto p = Scale(t);
    return Targeting(Tween::Punch<Vec3>(p.get, p.set, punch, d, vibrato, elasticity), t);
}
// Works on the local position, so a parent that moves meanwhile still carries the object along.
TweenPtr DOPunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    auto p = Local(t);
    return Targeting(Tween::Punch<Vec3>(p.get, p.set, punch, d, vibrato, elasticity), t);
}
TweenPtr DOPunchRotation(Transform* t, float punch, float d, int vibrato, float elasticity) {
    auto p = LocalAngle(t);
    return Targeting(Tween::Punch<float>(p.get, p.set, punch, d, vibrato, elasticity), t);
}
// Takes the duration before the strength, the reverse of the punches. Vibrato counts segments per
// second: 10 over half a second gives 5, and there are at least 2.
TweenPtr DOShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness) {
    auto p = Local(t);
    return Targeting(Tween::Shake<Vec3>(p.get, p.set, d, strength, vibrato, randomness), t);
}
// A one-axis shake begins along the positive direction, so the first swing reaches the full
// `strength` before it turns back.
TweenPtr DOShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness) {
    auto p = LocalAngle(t);
    return Targeting(Tween::Shake<float>(p.get, p.set, d, strength, vibrato, randomness), t);
}
TweenPtr DOShakeScale(Transform* t, float d, Vec3 strength, int vibrato, float randomness) {
    auto p = Scale(t);
    return Targeting(Tween::Shake<Vec3>(p.get, p.set, d, strength, vibrato, randomness), t);
}

// Matches on the key set by Targeting, which for these shortcuts is the transform itself, so pass
// that same pointer.
int DOKill(const Object* object, bool complete) {
    return TweenManager::Kill(object, complete);
}

}  // namespace engine
