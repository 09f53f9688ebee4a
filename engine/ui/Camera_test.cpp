/*
 * Checks the mapping from screen to world, its inverse under rotation, and which camera counts as
 * the main one. The tests that map points set the screen size first, because the aspect enters
 * their expected numbers.
 */
#include "engine/ui/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct CameraTest : ::testing::Test {
    test::Harness h;
    Camera* Make(const std::string& name, Vec3 at, float size) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->transform()->setPosition(at);
        cam->orthographicSize = size;
        return cam;
    }
};
}  // namespace

TEST_F(CameraTest, ScreenCornersMapToTheViewAroundThePosition) {
    Screen::SetSize(800, 600);
    Camera* cam = Make("Main Camera", {3, 4, -10}, 5);
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    // Half the height is 5 and half the width 5 * 800 / 600, about 6.67, so the corner lies near
    // (-3.67, -1); z is -10 + 10 = 0.
    Vec3 lowerLeft = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(lowerLeft.x, 3 - 5 * 800.0f / 600.0f, 1e-4);
    EXPECT_NEAR(lowerLeft.y, -1, 1e-4);
    EXPECT_NEAR(lowerLeft.z, 0, 1e-4);
    Vec3 centre = cam->ScreenToWorldPoint({400, 300});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, 4, 1e-4);
    EXPECT_NEAR(cam->worldRect().height, 10, 1e-4);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripAlsoWhenTurned) {
    Screen::SetSize(1280, 720);
    Camera* cam = Make("Main Camera", {-2, 7}, 3.5f);
    for (float angle : {0.0f, 30.0f, -90.0f}) {
        cam->transform()->setLocalEulerZ(angle);
        for (Vec2 s : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{100, 650}}) {
            // A round trip shows only that the two directions agree; the fixed point after the
            // loop settles which way the view turns.
            Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
            EXPECT_NEAR(back.x, s.x, 1e-2) << angle;
            EXPECT_NEAR(back.y, s.y, 1e-2) << angle;
        }
    }
    cam->transform()->setLocalEulerZ(90);
    Vec3 right = cam->ScreenToWorldPoint({1280, 360});  // the screen's right edge is the world's up
    EXPECT_NEAR(right.x, -2, 1e-3);
    // Half the width, 3.5 * 1280 / 720 or about 6.22, now points up, giving y near 13.22.
    EXPECT_NEAR(right.y, 7 + 3.5f * 1280 / 720, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    // The camera list is static, so this also shows that none is left over from an earlier test.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make("A", {}, 5);
    Camera* b = Make("B", {}, 5);
    EXPECT_EQ(Camera::main(), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    // Deactivating the object takes its camera off the list just as disabling the component does.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}
