/*
 * Drives a follower with scripted pointer input and checks its pivot offsets, smoothing, tilt and
 * behaviour under a stopped clock. The fixture leaves the follower disabled, so a test can choose
 * its options and pointer position before enabling it, which is when it may snap.
 */
#include "shell/fx/FollowPointer.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"

using engine::Input;
using engine::Vec2;
using Tumblewick::FollowPointer;
using Pivot = FollowPointer::FollowPointer_Pivot;

namespace {
struct FollowPointerTest : ::testing::Test {
    engine::test::Harness h;
    FollowPointer* follower = nullptr;
    engine::RectTransform* picture = nullptr;

    // A 100 x 50 picture on a canvas of scale factor 2, its follower not yet enabled.
    void SetUp() override {
        engine::Screen::SetSize(1000, 800);
        h.BuildScene([this] {
            engine::GameObject* canvas = engine::test::MakeCanvas();
            canvas->GetComponent<engine::Canvas>()->setScaleFactor(2);
            engine::GameObject* go = engine::CreateUIObject("piece", canvas, {100, 50});
            picture = engine::RectTransform::Of(go);
            follower = go->AddComponent<FollowPointer>();
            follower->_rectTransform = picture;
            follower->_canvas = canvas->GetComponent<engine::Canvas>();
            // Enabled here, it would snap to the pointer before a test had set its options.
            follower->setEnabled(false);
        });
        h.Step();
    }
    Vec2 at() const { return picture->position(); }
};
}  // namespace

TEST_F(FollowPointerTest, ThePivotPointSitsUnderTheFinger) {
    struct Case {
        Pivot pivot;
        Vec2 offset;
    };
    // Scale factor 2 makes the 100 x 50 picture 200 x 100 on screen, so the offsets are its
    // halves, 100 and 50.
    for (Case c : {Case{Pivot::Center, {0, 0}},
                   {Pivot::Top, {0, -50}},
                   {Pivot::Bottom, {0, 50}},
                   {Pivot::Left, {100, 0}},
                   {Pivot::Right, {-100, 0}},
                   {Pivot::TopLeft, {100, -50}},
                   {Pivot::TopRight, {-100, -50}},
                   {Pivot::BottomLeft, {100, 50}},
                   {Pivot::BottomRight, {-100, 50}}}) {
        follower->_pivot = c.pivot;
        EXPECT_EQ(follower->PivotOffset(), c.offset) << static_cast<int>(c.pivot);
    }
    follower->_pivot = Pivot::TopLeft;
    follower->_smooth = false;
    Input::InjectPointerDown(Input::kScripted, {300, 400});
    h.Step();
    follower->setEnabled(true);  // snaps at once
    // The finger at (300, 400) plus the top-left offset (100, -50), reached with no frame in
    // between.
    EXPECT_EQ(at(), Vec2(400, 350));
    Input::InjectPointerMove(Input::kScripted, {500, 300});
    h.Step();
    // The same offset applied to the finger's new place, (500, 300).
    EXPECT_EQ(at(), Vec2(600, 250)) << "without smoothing it jumps";
    Input::InjectPointerUp(Input::kScripted, {500, 300});
}

TEST_F(FollowPointerTest, SmoothingMovesAFractionOfTheWayEachFrame) {
    // Without the snap the picture starts from the origin, so the first frame's move can be worked
    // out exactly.
    follower->_snapOnEnable = false;
    follower->_sway = false;
    picture->setPosition({0, 0, 0});
    follower->setEnabled(true);
    Input::InjectPointerDown(Input::kScripted, {600, 300});
    h.Step();
    // 20 is the default `_followSmooth`; one frame covers this share of the way to (600, 300).
    float t = 20 * engine::Time::deltaTime();
    EXPECT_NEAR(at().x, 600 * t, 1e-3);
    EXPECT_NEAR(at().y, 300 * t, 1e-3);
    h.StepSeconds(1);
    // Each frame leaves 1 - t of the distance, so the picture closes in on the finger gradually,
    // hence the tolerance.
    EXPECT_NEAR(at().x, 600, 0.5);
    Input::InjectPointerUp(Input::kScripted, {600, 300});
    h.Step();
    Vec2 released = at();
    h.StepSeconds(0.5f);
    EXPECT_EQ(at(), released) << "it only follows a held finger";
}

TEST_F(FollowPointerTest, AFastDragRightTiltsClockwiseAndLettingGoStraightensIt) {
    follower->setEnabled(true);
    h.Drag(100, 400, 900, 400, 0.25f);  // 3200 px/s, far past the full tilt's speed
    float tilt = picture->localEulerZ();
    // The tilt is eased as well, so it may still be short of the full 45 degrees when the drag
    // ends; the other bound leaves room for rounding.
    EXPECT_LT(tilt, -30);
    EXPECT_GE(tilt, -45.001);
    h.StepSeconds(1.5f);
    EXPECT_NEAR(picture->localEulerZ(), 0, 0.5) << "with no movement it straightens";

    follower->_snapOnEnable = false;
    h.Drag(900, 400, 100, 400, 0.25f);
    EXPECT_GT(picture->localEulerZ(), 30) << "moving left tilts the other way";
}

TEST_F(FollowPointerTest, AFrozenClockMovesNothingAndTiltsNothing) {
    follower->_snapOnEnable = false;
    follower->setEnabled(true);
    // A tilt other than zero, so that any straightening would show.
    picture->setLocalEulerZ(-20);
    Vec2 start = at();
    // Scale 0 makes the frame time 0: the smoothed move covers none of the way, and the tilt step
    // returns before it divides by that time.
    engine::Time::setTimeScale(0);
    Input::InjectPointerDown(Input::kScripted, {900, 700});
    h.Step(5);
    EXPECT_EQ(at(), start);
    EXPECT_EQ(picture->localEulerZ(), -20);
    EXPECT_FALSE(std::isnan(picture->localEulerZ()));

    follower->_smooth = false;  // a jump still follows, but gives no speed to tilt by
    h.Step();
    EXPECT_EQ(at(), Vec2(900, 700));
    EXPECT_EQ(picture->localEulerZ(), -20);
    // The time scale is set through a static call, so it is put back for whatever runs next.
    engine::Time::setTimeScale(1);
    Input::InjectPointerUp(Input::kScripted, {900, 700});
}
