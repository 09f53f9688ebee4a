// A 2D body as far as trigger rules need it: a trigger pair needs at least one collider on a
// dynamic or kinematic body, colliders of one body never pair, and a body that is not simulated
// takes its colliders out of physics. No forces are simulated: bodies move as code moves them.
#pragma once
#include "engine/core/Component.hpp"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
  public:
    bool isBehaviour() const override { return false; }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type) { bodyType_ = type; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic) {
        bodyType_ = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated) { simulated_ = simulated; }

  private:
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
};

}  // namespace engine
