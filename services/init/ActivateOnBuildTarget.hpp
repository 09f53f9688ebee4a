// Shows its object only on the platforms it is meant for. This build stands in for the Android app,
// so the `android` flag decides; it runs before every other component of the scene.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class ActivateOnBuildTarget : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -10000;

    bool android = false;
    bool iOS = false;
    bool webGL = false;

    void Awake() override;
};

}  // namespace Quenzibo
