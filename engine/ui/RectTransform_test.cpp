/*
 * Checks how RectTransform resolves anchors, pivot, offsets and sizes, with expected numbers
 * worked out by hand. Each test gets a fresh 400 by 300 parent at the root and a default child
 * under it, then changes the child's fields and reads back rectangles or positions. The parent's
 * centred pivot puts its edges at -200 and 200 across and at -150 and 150 up, which the expected
 * values build on.
 */
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct RectTransformTest : ::testing::Test {
    test::Harness h;
    GameObject* parent = nullptr;
    RectTransform* child = nullptr;
    void SetUp() override {
        parent = CreateUIObject("Parent", nullptr, {400, 300});  // its rectangle: (-200, -150, 400, 300)
        child = RectTransform::Of(CreateUIObject("Child", parent));
    }
    // The child's rectangle in the parent's space.
    Rect InParent() const {
        // rect() is relative to the pivot and localPosition() is the pivot in the parent's space,
        // so their sum is the rectangle there. This holds only while the child is neither rotated
        // nor scaled.
        Rect r = child->rect();
        Vec3 p = child->localPosition();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}
}  // namespace

TEST_F(RectTransformTest, ReplacesThePlainTransformKeepingWhereItWas) {
    EXPECT_EQ(parent->transform(), RectTransform::Of(parent));
    // A count of one shows that the RectTransform took the plain transform's place instead of
    // joining it.
    EXPECT_EQ(parent->GetComponents<Transform>().size(), 1u);
    GameObject* plain = GameObject::Create("Plain", parent);
    plain->transform()->setLocalPosition({5, 6, 7});
    plain->transform()->setLocalEulerZ(30);
    plain->transform()->setLocalScale({2, 3, 1});
    RectTransform* rt = RectTransform::Ensure(plain);
    EXPECT_EQ(plain->transform(), rt);
    EXPECT_EQ(rt->localPosition(), (Vec3{5, 6, 7}));
    EXPECT_EQ(rt->localEulerZ(), 30);
    EXPECT_EQ(rt->localScale(), (Vec3{2, 3, 1}));
    // A second call must find the existing component and return it, not build another.
    EXPECT_EQ(RectTransform::Ensure(plain), rt);
}

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeResolveTheRectangle) {
    // Each case lists the inputs, then the rectangle around the pivot and the pivot's position in
    // the parent. In the last one the width is 400 - 100 = 300; pivot x 1 puts the rectangle at
    // -300 to 0, and the pivot lands at the parent's right edge plus 5, which is 205.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect rect;
        Vec2 local;
    } cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -130, 380, 260},
         {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {0, -50, 50, 50}, {-190, 140}},
        {"stretched across, pivot lower-right",
         {0, 0.5f},
         {1, 0.5f},
         {1, 0},
         {5, 5},
         {-100, 40},
         {-300, 0, 300, 40},
         {205, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The child is reused, so every input field is set again and nothing carries over between
        // cases.
        child->setAnchors(c.anchorMin, c.anchorMax);
        child->setPivot(c.pivot);
        child->setAnchoredPosition(c.position);
        child->setSizeDelta(c.sizeDelta);
        ExpectRect(child->rect(), c.rect);
        EXPECT_EQ(Vec2(child->localPosition()), c.local);
        // Writing the local position back leaves the anchored position where it was.
        child->setLocalPosition(child->localPosition());
        EXPECT_EQ(child->anchoredPosition(), c.position);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchors) {
    child->setAnchors({0, 0}, {1, 1});
    // An off-centre pivot, different on each axis, exposes a setter that shares out the change
    // wrongly; at 0.5 both shares would be equal.
    child->setPivot({0.25f, 0.75f});
    child->setOffsetMin({10, 20});
    child->setOffsetMax({-30, -40});
    // The left edge is -200 + 10 = -190 and the width 400 - 10 - 30 = 360; the bottom is -150 + 20
    // = -130 and the height 300 - 20 - 40 = 240.
    ExpectRect(InParent(), {-190, -130, 360, 240});
    EXPECT_EQ(child->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vec2{-30, -40}));
}

TEST_F(RectTransformTest, StretchedObjectsFillTheirPartOfTheParent) {
    child = RectTransform::Of(CreateStretchedUIObject("Part", parent, {0.25f, 0.5f}, {0.75f, 1}));
    // Anchors 0.25 to 0.75 across cover 200 of 400 starting at -100, and 0.5 to 1 up covers the
    // top 150 of 300 starting at 0.
    ExpectRect(InParent(), {-100, 0, 200, 150});
    child = RectTransform::Of(CreateStretchedUIObject("Whole", parent));
    ExpectRect(InParent(), {-200, -150, 400, 300});
}

TEST_F(RectTransformTest, InsetAndSizeFromEachParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        int axis;
        // For the right edge, 200 - 5 - 60 = 135; for the top, 150 - 20 - 50 = 80.
        float start;  // the rectangle's low edge on that axis, in the parent's space
    } cases[] = {{RectTransform::Edge::Left, 10, 100, 0, -190},
                 {RectTransform::Edge::Right, 5, 60, 0, 135},
                 {RectTransform::Edge::Top, 20, 50, 1, 80},
                 {RectTransform::Edge::Bottom, 0, 30, 1, -150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // The expected edges do not involve the pivot, so an uneven one checks that it cancels
        // out.
        child->setPivot({0.3f, 0.6f});
        child->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        // Only the axis of the edge is compared, since the call leaves the other axis as it was.
        Rect r = InParent();
        EXPECT_FLOAT_EQ(c.axis == 0 ? r.x : r.y, c.start);
        EXPECT_FLOAT_EQ(c.axis == 0 ? r.width : r.height, c.size);
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    child->setAnchors({0, 0}, {1, 0.5f});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(child->rect().size(), (Vec2{100, 100}));
    // The stretch supplies 400 across and 300 * 0.5 = 150 up, so sizeDelta has to take away 300
    // and 50 to reach 100.
    EXPECT_EQ(child->sizeDelta(), (Vec2{-300, -50}));
}

TEST_F(RectTransformTest, FollowsItsAnchorsWhenTheParentIsResized) {
    child->setAnchors({1, 1}, {1, 1});
    child->setPivot({1, 1});
    child->setAnchoredPosition({-10, -10});
    EXPECT_EQ(Vec2(child->localPosition()), (Vec2{190, 140}));
    RectTransform::Of(parent)->setSizeDelta({600, 100});
    // The top-right corner moves from (200, 150) to (300, 50) and the child stays 10 inside it,
    // though nothing was set on the child after the resize.
    EXPECT_EQ(Vec2(child->localPosition()), (Vec2{290, 40}));
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
    auto* p = RectTransform::Of(parent);
    p->setPosition({1000, 500});
    p->setLocalEulerZ(90);
    p->setLocalScale({2, 2, 1});
    child->setSizeDelta({100, 50});
    Vec3 corners[4];
    // The parent is turned and scaled but the child is not, so the corners must pick up the whole
    // chain of transforms.
    child->GetWorldCorners(corners);
    // Bottom-left (-50, -25) turned a quarter and doubled.
    EXPECT_NEAR(corners[0].x, 1050, 1e-3);
    // Doubling gives (-100, -50), a counter-clockwise quarter turn gives (50, -100), and adding
    // the parent's (1000, 500) gives (1050, 400). The tolerance absorbs the rounding of the
    // rotation.
    EXPECT_NEAR(corners[0].y, 400, 1e-3);
    EXPECT_NEAR(corners[2].x, 950, 1e-3);  // top-right (50, 25)
    EXPECT_NEAR(corners[2].y, 600, 1e-3);
}
