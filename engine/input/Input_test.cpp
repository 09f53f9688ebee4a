/*
 * Drives the input state as the platform would, by injecting events, calling NewFrame and then
 * polling. Nothing injected is visible before that call, so each NewFrame in a test stands for one
 * game frame. The cases cover the life of a press, events that arrive together, finger ids with
 * multi-touch on and off, cancelled touches and mouse hover.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct InputTest : ::testing::Test {
    test::Harness h;  // resets the input state and the screen switches
};
}  // namespace

TEST_F(InputTest, APressWalksThroughItsPhasesOneFrameEach) {
    Input::InjectPointerDown(Input::kMouse, {10, 20});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vec2(Input::mousePosition()), (Vec2{10, 20}));

    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectPointerMove(Input::kMouse, {15, 20});
    // Moves never wait for one another while the pointer is held. Both apply in this frame, and
    // the delta runs from the frame's start: (18, 24) minus (10, 20) is (8, 4).
    Input::InjectPointerMove(Input::kMouse, {18, 24});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{8, 4}));

    Input::InjectPointerUp(Input::kMouse, {18, 24});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // The ended touch was listed for one frame. This step removes it and clears the button-up
    // edge.
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Vec2(Input::mousePosition()), (Vec2{18, 24}));  // kept after the release
}

TEST_F(InputTest, PressAndReleaseArrivingTogetherAreSeenInTwoFrames) {
    Input::InjectPointerDown(7, {1, 1});
    // The up finds that source 7 already changed in this frame, so it stays queued until the
    // second NewFrame. The Escape release waits in the same way, by key.
    Input::InjectPointerUp(7, {1, 1});
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, FingersGetTheLowestFreeIdAndOnlyTheFirstCountsWhenMultiTouchIsOff) {
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-touch" : "single touch");
        // Drops the fingers left from the previous round, so that ids start from 0 again.
        Input::Reset();
        Input::setMultiTouchEnabled(multi);
        Input::InjectPointerDown(100, {0, 0});
        Input::NewFrame();
        Input::InjectPointerDown(200, {5, 5});
        Input::NewFrame();
        ASSERT_EQ(Input::touchCount(), multi ? 2 : 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        if (multi) {
            EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
        }
        EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the primary pointer was already down

        Input::InjectPointerUp(100, {0, 0});
        Input::NewFrame();
        // The first step reports finger 100 as ended, and the second removes it and frees id 0.
        Input::NewFrame();
        // The ignored finger stays ignored until it lifts; a tracked one keeps its id.
        ASSERT_EQ(Input::touchCount(), multi ? 1 : 0);
        if (multi) {
            EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
        }
        Input::InjectPointerUp(200, {5, 5});
        // With multi-touch on, finger 200 is still listed as ended with id 1, so 300 takes the
        // free id 0 and comes last. With it off, the lift only clears the ignored entry, and 300
        // becomes the sole touch. Hence the check for at least one touch and the look at the last.
        Input::InjectPointerDown(300, {9, 9});
        Input::NewFrame();
        ASSERT_GE(Input::touchCount(), 1);
        EXPECT_EQ(Input::touches().back().fingerId, 0);
    }
    // The last round switched it off, and the setting is held by Screen.
    EXPECT_FALSE(Screen::multiTouchEnabled());
}

TEST_F(InputTest, ACancelledTouchEndsWithoutAnUpPosition) {
    Input::InjectPointerDown(1, {3, 3});
    Input::NewFrame();
    Input::InjectPointerCancel(1);
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The position is the one from the press, since a cancel brings none.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{3, 3}));
}

TEST_F(InputTest, HoverMovesTheMousePositionAndABadTouchIndexIsLogged) {
    Input::InjectPointerMove(Input::kMouse, {40, 50});
    Input::NewFrame();
    EXPECT_EQ(Vec2(Input::mousePosition()), (Vec2{40, 50}));
    EXPECT_EQ(Input::touchCount(), 0);
    // No touch exists, so this is the default Touch, whose finger id is 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(h.log.Contains("[Input.GetTouch]"));
}
