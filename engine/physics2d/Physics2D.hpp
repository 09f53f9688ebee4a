// 2D physics queries and the per-frame trigger step.
//
// Step runs once a frame in FrameStep::Physics. It finds every overlapping pair of simulated colliders
// where at least one is a trigger and at least one sits on a dynamic or kinematic Rigidbody2D, then
// raises, in this fixed order:
//   1. exits for pairs that no longer overlap (also when a collider was disabled, its object
//      deactivated or destroyed; a destroyed side hears nothing and the other side gets null),
//   2. enters for new pairs and stays for pairs that already overlapped last step.
// Within each group pairs go by the creation order of their first collider, then their second;
// within a pair the earlier collider's object hears first. Queries include triggers and answer
// colliders in creation order.
#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    static Collider2D* OverlapPoint(Vec2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    static Collider2D* OverlapCircle(Vec2 center, float radius);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
    // The nearest collider the ray meets; one that contains the origin is met at distance 0.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());

    // The trigger step of the frame (registered in engine/Rooms.cpp).
    static void Step();

  private:
    friend class Collider2D;
    static void Register(Collider2D* collider);
};

}  // namespace engine
