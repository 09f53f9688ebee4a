// Implemented by components that want trigger notices; Physics2D calls them on every component of
// both objects of a pair (and of the body's object when the collider sits on a child). Disabled
// components hear them too, as in the engine the games were written for; inactive objects do not.
#pragma once

namespace engine {

class Collider2D;

class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    // `other` is the collider of the other object; on exit it is null when that collider was destroyed.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
