/*
 * Ties a collider to its object, its body and the physics registry.
 */
#include "engine/physics2d/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::isSimulated() const {
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    Rigidbody2D* body = attachedRigidbody();
    // A collider without a body counts as simulated.
    return !body || body->simulated();
}

Shape2D Collider2D::WorldShape() const {
    // Built afresh on each call, so it follows the current transform.
    return ShapeIn(transform()->LocalToWorld());
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return isSimulated() && WorldShape().Contains(worldPoint);
}

// An override must call this, or queries and steps miss the collider.
void Collider2D::Awake() {
    Physics2D::Register(this);
}

}  // namespace engine
