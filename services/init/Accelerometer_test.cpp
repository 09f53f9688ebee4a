/*
 * Drives the shake detector frame by frame with set accelerations and counts its events. The
 * fixture starts it at rest with 1 g along z, so the filter begins at that reading and the later
 * jolts along x are measured from it.
 */
#include "services/init/Accelerometer.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

using Quenzibo::Accelerometer;

namespace {
struct AccelerometerTest : ::testing::Test {
    engine::test::Harness h;
    Accelerometer* accelerometer = nullptr;
    int shakes = 0;
    void SetUp() override {
        engine::DeviceMotion::SetAcceleration({0, 0, -1});
        h.BuildScene(
            [&] { accelerometer = engine::GameObject::Create("motion")->AddComponent<Accelerometer>(); });
        accelerometer->OnShake.Add([this] { ++shakes; });
        h.Step();
    }
};
}  // namespace

TEST_F(AccelerometerTest, StartSquaresTheThresholdAndFiltersOverOneSecond) {
    EXPECT_FLOAT_EQ(accelerometer->shakeDetectionThreshold, 4);
    EXPECT_FLOAT_EQ(accelerometer->lowPassFilterFactor, 1.0f / 60.0f);
    EXPECT_EQ(accelerometer->lowPassValue, engine::Vec3(0, 0, -1));
}

TEST_F(AccelerometerTest, ADeviceHeldStillNeverShakes) {
    h.StepSeconds(5);
    EXPECT_EQ(shakes, 0);
}

TEST_F(AccelerometerTest, AJoltOfTwoGRaisesShakeInEveryFrameWhileItLasts) {
    // The squared difference stays below 1.5 * 1.5 = 2.25, under the squared threshold of 4.
    engine::DeviceMotion::SetAcceleration({1.5f, 0, -1});
    h.Step(5);
    EXPECT_EQ(shakes, 0) << "1.5 g from the filtered value is below the threshold";

    // The filter has moved about 0.12 along x by now, so after this frame's step the difference is
    // near 2.83, or about 8 squared.
    engine::DeviceMotion::SetAcceleration({3, 0, -1});
    h.Step();
    EXPECT_EQ(shakes, 1);
    h.Step(3);
    EXPECT_EQ(shakes, 4) << "the filter follows slowly, so the difference stays large";
    // Brings the difference to zero, so the count stops at once.
    engine::DeviceMotion::SetAcceleration(accelerometer->lowPassValue);
    h.Step();
    EXPECT_EQ(shakes, 4);
}
