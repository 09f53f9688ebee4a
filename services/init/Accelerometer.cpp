/*
 * Prepares the threshold and the filter once in Start, then filters and compares the reading in
 * each Update.
 */
#include "services/init/Accelerometer.hpp"

#include "engine/core/Application.hpp"

namespace Quenzibo {
namespace {
float SqrLength(engine::Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
}  // namespace

void Accelerometer::Start() {
    // Squared so Update can compare squared lengths without a root: 2 becomes 4. Running Start
    // again would square it again.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // The defaults give (1/60) / 1, a sixtieth of the way per frame; a width of 0 gives 1, where
    // the filter simply equals the reading.
    lowPassFilterFactor =
        lowPassKernelWidthInSeconds > 0 ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1;
    lowPassValue = engine::DeviceMotion::acceleration();
}

void Accelerometer::Update() {
    const engine::Vec3 a = engine::DeviceMotion::acceleration();
    lowPassValue = engine::Vec3::Lerp(lowPassValue, a, lowPassFilterFactor);
    if (SqrLength(a - lowPassValue) >= shakeDetectionThreshold) OnShake.Invoke();
}

}  // namespace Quenzibo
