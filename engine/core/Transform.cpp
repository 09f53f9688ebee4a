/*
 * Computes world position, rotation and scale by walking up the parents on each call. Nothing is
 * cached, so a change to a parent shows at once and the cost of a query grows with depth. x and y
 * go through affine matrices, while z, rotation and scale are combined separately. Tree operations
 * are passed on to the game object, which holds the hierarchy.
 */
#include "engine/core/Transform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace engine {

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return {};  // a zero scale has no inverse: answer the identity
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset must be undone too, so the inverted matrix is applied to it and negated: scale 2
    // with tx 6 gives 0.5 and -3, which takes 10 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

// Scales first, then rotates, then moves.
Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, t.x, t.y};
}

Affine2D Transform::LocalMatrix() const {
    Vec3 p = localPosition();
    return Affine2D::TRS({p.x, p.y}, localRotation_, {localScale_.x, localScale_.y});
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    // Parents multiply from the left, because the rightmost matrix applies to the point first.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Vec3 Transform::position() const {
    Vec3 local = localPosition();
    Transform* p = parent();
    if (!p) return local;
    Vec2 w = p->TransformPoint({local.x, local.y});
    // z is a plain sum up the chain, untouched by rotation or scale.
    return {w.x, w.y, p->position().z + local.z};
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    if (!p) {
        setLocalPosition(world);
        return;
    }
    Vec2 l = p->InverseTransformPoint({world.x, world.y});
    setLocalPosition({l.x, l.y, world.z - p->position().z});
}

float Transform::eulerZ() const {
    float r = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

void Transform::setEulerZ(float degrees) {
    Transform* p = parent();
    // Under a parent at 30 degrees, asking for 90 stores 60.
    localRotation_ = degrees - (p ? p->eulerZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = s.Scale(p->localScale_);
    return s;
}

int Transform::childCount() const {
    return gameObject()->childCount();
}
Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}
void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}
int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}

}  // namespace engine
