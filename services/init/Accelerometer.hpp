// Detects a shake of the device: the acceleration is low-pass filtered, and OnShake is raised in every
// frame in which the reading departs from the filtered value by at least the threshold (in g).
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Quenzibo {

class Accelerometer : public engine::Component {
  public:
    float shakeDetectionThreshold = 2;  // squared when the component starts

    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1;
    float lowPassFilterFactor = 1;
    engine::Vec3 lowPassValue;

    engine::Event<> OnShake;

    void Start() override;
    void Update() override;
};

}  // namespace Quenzibo
