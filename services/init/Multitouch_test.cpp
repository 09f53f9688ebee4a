/*
 * Checks that the component writes its field to the screen setting, once with the default and once
 * with true.
 */
#include "services/init/Multitouch.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

TEST(Multitouch, SwitchesMultiTouchByItsFieldWhenCreatedOffByDefault) {
    engine::test::Harness h;
    // Starts from on, so that the off reading below has to come from the component.
    engine::Screen::SetMultiTouchEnabled(true);
    h.BuildScene([] { engine::GameObject::Create("input")->AddComponent<Quenzibo::Multitouch>(); });
    EXPECT_FALSE(engine::Screen::multiTouchEnabled());
    h.BuildScene([] {
        engine::GameObject::Create("input")->AddComponent<Quenzibo::Multitouch>()->_multiTouchEnabled = true;
    });
    EXPECT_TRUE(engine::Screen::multiTouchEnabled());
}
