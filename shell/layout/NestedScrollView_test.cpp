/*
 * Simulates pointer drags over nested scroll views and tells from the positions of both contents
 * which view took each drag. The fixture covers an enclosing list that scrolls sideways only; the
 * other tests build their own scenes, for an enclosing view that scrolls both ways or neither and
 * for none at all. Every drag starts inside the nested view, so that view has to pass it on for
 * the enclosing one to move.
 */
#include "shell/layout/NestedScrollView.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/RectMask2D.hpp"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;

namespace {
// A horizontal list (a 400 x 400 view at the origin over content 1200 wide) holding a vertical
// nested list (300 x 300 at (50, 50) over content 900 tall).
struct NestedScene : ::testing::Test {
    engine::test::Harness h;
    ScrollRect* outer = nullptr;
    NestedScrollView* inner = nullptr;
    RectTransform *outerContent = nullptr, *innerContent = nullptr;

    void SetUp() override {
        // Googletest makes a new fixture for each test, so every test starts with unscrolled
        // lists.
        engine::Screen::SetSize(800, 600);
        h.BuildScene([this] {
            GameObject* view = engine::test::MakeRect("outer", engine::test::MakeCanvas(), {0, 0, 400, 400});
            view->AddComponent<engine::RectMask2D>();
            outerContent =
                RectTransform::Of(engine::test::MakeRect("outerContent", view, {0, 0, 1200, 400}, false));
            outer = view->AddComponent<ScrollRect>();
            outer->content = outerContent;
            // With just one direction enabled, the choice rests on comparing the drag's x and y
            // parts.
            outer->vertical = false;
            // Without inertia the content does not glide on after release, so positions reflect
            // the drag alone.
            outer->inertia = false;

            GameObject* innerView =
                engine::test::MakeRect("inner", outerContent->gameObject(), {50, 50, 300, 300});
            // The content runs from -600 to 300, its top level with the view's top, which leaves
            // 600 to scroll upwards.
            innerContent = RectTransform::Of(
                engine::test::MakeRect("innerContent", innerView, {0, -600, 300, 900}, false));
            inner = innerView->AddComponent<NestedScrollView>();
            inner->content = innerContent;
            inner->horizontal = false;
            inner->inertia = false;
        });
        h.Step();
    }
};
}  // namespace

TEST_F(NestedScene, MostlySidewaysDragsMoveTheEnclosingList) {
    ASSERT_EQ(inner->parentScroll(), outer);
    engine::Vec2 innerStart = innerContent->anchoredPosition();
    // Moves 180 to the left and only 15 up, so x outweighs y. The bound of -100 below asks for
    // clear movement, not the full distance.
    h.Drag(300, 200, 120, 215, 0.3f);
    EXPECT_LT(outerContent->anchoredPosition().x, -100);
    EXPECT_EQ(innerContent->anchoredPosition(), innerStart);
    EXPECT_FALSE(outer->isDragging()) << "the enclosing list hears the end of the drag";
    EXPECT_FALSE(inner->isDragging());
}

TEST_F(NestedScene, MostlyUpAndDownDragsMoveTheNestedList) {
    engine::Vec2 innerStart = innerContent->anchoredPosition();
    // The reverse case, 15 sideways and 200 up: y outweighs x and the nested list keeps the drag.
    h.Drag(200, 100, 215, 300, 0.3f);
    EXPECT_GT(innerContent->anchoredPosition().y, innerStart.y + 100);
    EXPECT_EQ(outerContent->anchoredPosition().x, 0);
    EXPECT_FALSE(inner->isDragging());
}

TEST(NestedScrollView, AParentThatScrollsBothWaysOrNeitherTakesEveryDrag) {
    for (bool both : {true, false}) {
        engine::test::Harness h;
        engine::Screen::SetSize(800, 600);
        RectTransform* outerContent = nullptr;
        NestedScrollView* inner = nullptr;
        h.BuildScene([&] {
            GameObject* view = engine::test::MakeRect("outer", engine::test::MakeCanvas(), {0, 0, 400, 400});
            outerContent =
                RectTransform::Of(engine::test::MakeRect("outerContent", view, {0, 0, 1200, 1200}, false));
            auto* outer = view->AddComponent<ScrollRect>();
            outer->content = outerContent;
            // Equal flags make the nested view hand over every drag without looking at its
            // direction.
            outer->horizontal = outer->vertical = both;
            GameObject* innerView =
                engine::test::MakeRect("inner", outerContent->gameObject(), {50, 50, 300, 300});
            inner = innerView->AddComponent<NestedScrollView>();
            inner->content = RectTransform::Of(
                engine::test::MakeRect("innerContent", innerView, {0, -600, 300, 900}, false));
            inner->horizontal = false;
        });
        h.Step();
        engine::Vec2 innerStart = inner->content->anchoredPosition();
        // Straight up is the nested list's own direction, so its standing still shows that the
        // enclosing view took the drag.
        h.Drag(200, 100, 200, 300, 0.3f);
        EXPECT_EQ(inner->content->anchoredPosition(), innerStart) << (both ? "both ways" : "neither way");
        // With both directions off the enclosing view cannot scroll, so its content is checked
        // only in the other case.
        if (both) {
            EXPECT_NE(outerContent->anchoredPosition().y, 0);
        }
    }
}

TEST(NestedScrollView, WithoutAnEnclosingListItScrollsOnItsOwn) {
    engine::test::Harness h;
    engine::Screen::SetSize(800, 600);
    NestedScrollView* alone = nullptr;
    h.BuildScene([&] {
        GameObject* view = engine::test::MakeRect("alone", engine::test::MakeCanvas(), {0, 0, 300, 300});
        alone = view->AddComponent<NestedScrollView>();
        alone->content =
            RectTransform::Of(engine::test::MakeRect("content", view, {0, -600, 300, 900}, false));
        alone->horizontal = false;
    });
    h.Step();
    // The climb through the parents ends without meeting a scroll view, so the handle stays empty
    // and no drag is passed on.
    EXPECT_EQ(alone->parentScroll(), nullptr);
    float start = alone->content->anchoredPosition().y;
    h.Drag(150, 50, 150, 250, 0.3f);
    // The pointer travels 200 upwards; more than 100 of it has to reach the content.
    EXPECT_GT(alone->content->anchoredPosition().y, start + 100);
}
