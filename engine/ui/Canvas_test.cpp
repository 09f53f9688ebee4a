/*
 * Checks where canvases end up on the screen, how they scale, in which order they draw and what a
 * pointer hits on them. Each test builds its canvases on an 800 by 600 screen, unless it sets
 * another size, and reads rectangles back in screen pixels, so the way from canvas units through
 * scale and camera to the screen is tested as a whole.
 */
#include "engine/ui/Canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransformUtility.hpp"

using namespace engine;

namespace {
struct CanvasTest : ::testing::Test {
    test::Harness h;
    void SetUp() override { Screen::SetSize(800, 600); }
};

void ExpectRect(std::optional<Rect> actual, Rect expected) {
    // A failed ASSERT leaves this helper, not the calling test, and so keeps the lines below from
    // reading an empty optional.
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-2);
    EXPECT_NEAR(actual->y, expected.y, 1e-2);
    EXPECT_NEAR(actual->width, expected.width, 1e-2);
    EXPECT_NEAR(actual->height, expected.height, 1e-2);
}
}  // namespace

TEST_F(CanvasTest, AnOverlayCanvasIsTheScreenInPixelsAndFollowsItsSize) {
    GameObject* canvas = test::MakeCanvas();
    GameObject* box = test::MakeRect("Box", canvas, {10, 20, 30, 40});
    EXPECT_EQ(RectTransform::Of(canvas)->rect().size(), (Vec2{800, 600}));
    ExpectRect(RectTransformUtility::ScreenRectOf(box), {10, 20, 30, 40});
    // No frame is stepped between the resize and the next read, so the canvas has to pick up the
    // new size on demand.
    Screen::SetSize(1024, 768);
    ExpectRect(RectTransformUtility::ScreenRectOf(canvas), {0, 0, 1024, 768});
}

TEST_F(CanvasTest, TheScalerMatchesWidthHeightOrABlend) {
    // Against the 1280 by 720 reference this gives the ratios 0.5 in width and 1 in height. Expand
    // takes the smaller, Shrink the larger, and the half blend is sqrt(0.5 * 1), about 0.707.
    Screen::SetSize(640, 720);
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match, factor;
    } cases[] = {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
                 {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
                 {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
                 {CanvasScaler::ScreenMatchMode::Expand, 0, 0.5f},
                 {CanvasScaler::ScreenMatchMode::Shrink, 0, 1}};
    GameObject* canvas = test::MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    GameObject* corner = test::MakeRect("Corner", canvas, {0, 0, 100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Vec2 size = RectTransform::Of(canvas)->rect().size();
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.factor, 1e-4);
        // The canvas gets larger in its own units as the factor drops, 640 / 0.5 = 1280, yet still
        // covers 640 screen pixels. The 100-unit corner box shows the factor directly, as 50
        // pixels.
        EXPECT_NEAR(size.x, 640 / c.factor, 1e-2);
        ExpectRect(RectTransformUtility::ScreenRectOf(canvas), {0, 0, 640, 720});
        ExpectRect(RectTransformUtility::ScreenRectOf(corner), {0, 0, 100 * c.factor, 100 * c.factor});
    }
    scaler->referenceResolution = {0, 720};
    // Reading the rectangle is enough to make the canvas ask for its factor; the zero reference
    // width then logs the warning.
    RectTransform::Of(canvas)->rect();
    EXPECT_TRUE(h.log.Contains("[CanvasScaler.ScaleFactorFor]"));
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCameraView) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->transform()->setPosition({10, 0, -10});
    cam->orthographicSize = 3;
    GameObject* go = test::MakeCanvas();
    auto* canvas = go->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    GameObject* box = test::MakeRect("Box", go, {400, 300, 400, 300});  // the upper-right quarter
    Vec3 corners[4];
    RectTransform::Of(go)->GetWorldCorners(corners);
    // orthographicSize is half the view's height, 3, and the 800 / 600 screen makes half its width
    // 4. Around the camera's x of 10, the lower-left corner is at x = 6 and the upper-right one at
    // y = 3.
    EXPECT_NEAR(corners[0].x, 10 - 4, 1e-4);
    EXPECT_NEAR(corners[2].y, 3, 1e-4);
    ExpectRect(RectTransformUtility::ScreenRectOf(box), {400, 300, 400, 300});
    EXPECT_EQ(canvas->eventCamera(), cam);
}

TEST_F(CanvasTest, SortingCanvasesAreOrderedCameraFirstThenBySortingOrderThenHierarchy) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* a = test::MakeCanvas("A", 0);
    test::MakeCanvas("B", 5);
    test::MakeCanvas("Later", 0);
    GameObject* popup = test::MakeCanvas("Popup", 10);
    popup->SetParent(a);
    popup->GetComponent<Canvas>()->overrideSorting = true;
    GameObject* inner = test::MakeCanvas("Inner", 99);  // nested without override: draws inside A
    inner->SetParent(a);
    GameObject* world = test::MakeCanvas("World", 100);
    world->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    world->GetComponent<Canvas>()->worldCamera = cam;
    GameObject* off = test::MakeCanvas("Off", 50);
    off->GetComponent<Canvas>()->setEnabled(false);

    std::vector<std::string> names;
    for (Canvas* c : Canvas::SortedCanvases()) names.push_back(c->name());
    // World comes first despite its order of 100, because it draws through a camera. A and Later
    // tie at 0 and keep their hierarchy order, then come B with 5 and Popup with 10. Inner is
    // absent since it draws inside A, and Off since it is disabled.
    EXPECT_EQ(names, (std::vector<std::string>{"World", "A", "Later", "B", "Popup"}));
    EXPECT_EQ(inner->GetComponent<Canvas>()->sortingCanvas(), a->GetComponent<Canvas>());
    EXPECT_EQ(popup->GetComponent<Canvas>()->rootCanvas(), a->GetComponent<Canvas>());
    EXPECT_FALSE(popup->GetComponent<Canvas>()->isRootCanvas());
}

TEST_F(CanvasTest, AWorldCanvasIsPlacedByHandAndSeenAndHitThroughTheMainCamera) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 3;  // 6 world units over 600 pixels: 100 pixels a unit
    GameObject* go = test::MakeCanvas("Sign");
    go->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    auto* rt = RectTransform::Of(go);
    rt->setSizeDelta({200, 100});
    rt->setPosition({1, 1});
    rt->setLocalScale({0.01f, 0.01f, 1});  // a 2 × 1 unit sign centred at (1, 1)
    test::MakeRect("Face", go, {0, 0, 200, 100});
    // In the world the sign covers x 0 to 2 and y 0.5 to 1.5. The camera's centre is pixel (400,
    // 300), so at 100 pixels a unit the lower-left corner lands on (400, 350).
    ExpectRect(RectTransformUtility::ScreenRectOf(go), {400, 350, 200, 100});
    auto hits = EventSystem::current().RaycastAll({550, 420});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Face");
    // The canvas was given no worldCamera, so the hit reports the main one.
    EXPECT_EQ(hits[0].camera, cam);
    // This point is 50 pixels left of the sign's edge at x = 400.
    EXPECT_TRUE(EventSystem::current().RaycastAll({350, 420}).empty());
}
