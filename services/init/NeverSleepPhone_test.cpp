/*
 * Checks that both settings are made by the start step and not while the scene is built.
 */
#include "services/init/NeverSleepPhone.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

TEST(NeverSleepPhone, KeepsTheScreenOnAtTheDisplaysRefreshRateWhenItStarts) {
    engine::test::Harness h;
    // Set first, because the component reads the rate only once, when it starts.
    engine::Screen::SetRefreshRate(90);
    h.BuildScene([] { engine::GameObject::Create("device")->AddComponent<Quenzibo::NeverSleepPhone>(); });
    EXPECT_NE(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    h.Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
}
