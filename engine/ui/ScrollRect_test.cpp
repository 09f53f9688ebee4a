/*
 * Drives a ScrollRect with scripted pointer drags and harness frames, then reads back the
 * content's anchored position, the velocity and the change notices. The fixture builds one
 * vertical list whose anchored y runs from 0 at the top to 800 at the bottom, which is 1000 px of
 * content less the 200 px view. The tests cover inertia, the elastic and clamped edges, stopping
 * without inertia, and the normalised position.
 */
#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/RectMask2D.hpp"

using namespace engine;

namespace {
// A 200 × 200 view at (100, 100) on a list 1000 px tall, scrolled to its top.
struct ScrollRectTest : ::testing::Test {
    test::Harness h;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;
    void SetUp() override {
        Screen::SetSize(800, 600);
        h.BuildScene([this] {
            GameObject* view = test::MakeRect("View", test::MakeCanvas(), {100, 100, 200, 200});
            view->AddComponent<RectMask2D>();
            content = RectTransform::Of(CreateUIObject("Content", view, {0, 1000}));
            // With anchors and pivot on the top edge, y is 0 when the list shows its top and grows
            // as it scrolls down.
            content->setAnchors({0, 1}, {1, 1});
            content->setPivot({0.5f, 1});
            scroll = view->AddComponent<ScrollRect>();
            scroll->content = content;
            scroll->horizontal = false;
            scroll->onValueChanged.Add([this](Vec2 p) { changes.push_back(p); });
        });
        h.Step();
    }
    float y() const { return content->anchoredPosition().y; }
};
}  // namespace

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaDecaysAfterRelease) {
    h.Drag(200, 150, 200, 300, 0.25f);
    float released = y();
    // The pointer travels 150 px upwards; less the 10 px threshold, 140 remain.
    EXPECT_NEAR(released, 140, 11);  // the first 10 px only start the drag
    EXPECT_GT(scroll->velocity.y, 300);
    float previousSpeed = scroll->velocity.y;
    float previousY = released;
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        EXPECT_LT(scroll->velocity.y, previousSpeed);
        EXPECT_GT(y(), previousY);
        previousSpeed = scroll->velocity.y;
        previousY = y();
    }
    // Decay alone would leave a remainder (600 px/s × 0.135^4 is still about 0.2), so the exact
    // zero below needs the speed to be cut off once it is small.
    h.StepSeconds(4);
    EXPECT_EQ(scroll->velocity.y, 0);
    float rest = y();
    h.Step(10);
    EXPECT_EQ(y(), rest);
    EXPECT_EQ(scroll->velocity.x, 0);
    EXPECT_EQ(content->anchoredPosition().x, 0);
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(changes.back().y, 1);
}

TEST_F(ScrollRectTest, PastTheEdgeElasticPullsBackAndClampedHolds) {
    h.Drag(200, 290, 200, 150, 0.25f);  // pulls the top of the list down, away from the view's top
    EXPECT_LT(y(), -20);
    EXPECT_GT(y(), -130) << "stretch past the edge is damped";
    h.StepSeconds(1);
    EXPECT_NEAR(y(), 0, 0.5);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    float lowest = 0;
    Input::InjectPointerDown(Input::kScripted, {200, 290});
    for (float at = 290; at > 150; at -= 10) {
        Input::InjectPointerMove(Input::kScripted, {200, at});
        h.Step();
        // The lowest position is taken on every frame, so a brief slip past the edge during the
        // drag is caught even if it is corrected by the end.
        lowest = std::min(lowest, y());
    }
    Input::InjectPointerUp(Input::kScripted, {200, 150});
    h.Step();
    EXPECT_GT(lowest, -0.01f);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsWhereItWasLetGo) {
    scroll->inertia = false;
    h.Drag(200, 150, 200, 300, 0.25f);
    float released = y();
    h.Step(20);
    EXPECT_EQ(y(), released);
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);
    // Position 0 is the bottom of the list: (1 - 0) × 800 = 800. In the same way 0.25 gives 0.75 ×
    // 800 = 600.
    EXPECT_FLOAT_EQ(y(), 800);
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(y(), 600);
    // A frame runs before the notices are read, so the test does not rely on the setter raising
    // them at once.
    h.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.25f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "content no wider than the view";
}
