/*
 * Draws small UI scenes and checks the pixels that come out. Each test starts from the same
 * fixture, a 320 by 240 screen with one canvas, and fills it mostly through Box. Four tests draw
 * one frame through Frame and sample single points with At; the last keeps one scene changing for
 * 48 frames and compares each damage-tracked picture with a whole redraw.
 */
#include "engine/ui/CanvasDrawPass.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {
constexpr Color kRed = Color::Hex(0xff0000), kBlue = Color::Hex(0x0000ff), kGreen = Color::Hex(0x00ff00);

struct DrawPassTest : ::testing::Test {
    test::Harness h;
    GameObject* canvas = nullptr;
    void SetUp() override {
        Screen::SetSize(320, 240);
        canvas = test::MakeCanvas();
    }
    // A null parent means the fixture's canvas. MakeRect has to give the object an Image by
    // default, because the colour is set on it straight away.
    Image* Box(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
        auto* image = test::MakeRect(name, parent ? parent : canvas, r)->GetComponent<Image>();
        image->color = c;
        return image;
    }
    // The frame's pixel at a screen position (origin bottom-left, y up, as UI coordinates are).
    Texture2D Frame() {
        CanvasDrawPass::RenderFrame(*CanvasDrawPass::renderer());
        return CanvasDrawPass::renderer()->ReadPixels();
    }
    // Flips y, since the texture's row 0 is the top of the screen: at height 240, UI y 30 reads
    // row 240 - 1 - 30 = 209.
    static Color At(const Texture2D& frame, int x, int y) {
        return frame.GetPixel(x, frame.Height() - 1 - y);
    }
};

// The tolerance is per channel on a 0 to 1 scale, so 0.02 allows about 5 steps of 255. Alpha is
// not compared.
void ExpectColor(Color actual, Color expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}
}  // namespace

TEST_F(DrawPassTest, GraphicsDrawInHierarchyOrderWithCanvasesBySortingOrder) {
    Box("Red", {20, 20, 100, 60}, kRed);
    Box("Blue", {80, 40, 100, 60}, kBlue);
    GameObject* top = test::MakeCanvas("Top", 1);
    Box("Green", {150, 60, 40, 40}, kGreen, top);
    Texture2D frame = Frame();
    EXPECT_EQ(frame.Width(), 320);
    // Red spans x 20 to 120 and y 20 to 80, blue x 80 to 180 and y 40 to 100, so (100, 60) lies in
    // both and shows which was drawn later. (160, 70) lies in blue and green in the same way,
    // across two canvases.
    ExpectColor(At(frame, 30, 30), kRed);
    ExpectColor(At(frame, 100, 60), kBlue);   // the later sibling on top
    ExpectColor(At(frame, 160, 70), kGreen);  // the higher canvas on top
    // No box reaches this point, so it shows the bare background.
    ExpectColor(At(frame, 300, 200), Color::Black());
}

TEST_F(DrawPassTest, MasksClipGroupsFadeAndFillsShowPart) {
    GameObject* panel = test::MakeRect("Panel", canvas, {20, 20, 100, 100}, false);
    panel->AddComponent<RectMask2D>();
    Box("Wide", {0, 0, 200, 50}, kRed, panel);  // runs out of the panel on the right
    GameObject* faded = test::MakeRect("Faded", canvas, {200, 150, 100, 80}, false);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Box("Half", {0, 0, 100, 80}, Color::White(), faded);
    Image* fill = Box("Fill", {200, 20, 100, 50}, kBlue);
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.5f;
    Texture2D frame = Frame();
    // The panel ends at x = 20 + 100 = 120 while the red box runs on to 220: 110 is inside the
    // mask, 130 is inside the box but cut off.
    ExpectColor(At(frame, 110, 30), kRed);
    ExpectColor(At(frame, 130, 30), Color::Black());
    // White at alpha 0.5 over black gives 0.5 in each channel.
    ExpectColor(At(frame, 250, 190), Color(0.5f, 0.5f, 0.5f), 0.03f);
    // Half of the 100-wide box is filled, x 200 to 250, so 220 is blue and 280 is bare.
    ExpectColor(At(frame, 220, 40), kBlue);
    ExpectColor(At(frame, 280, 40), Color::Black());
}

TEST_F(DrawPassTest, SpritesByNameTexturesAndLabelsAppear) {
    Image* ball = Box("Ball", {10, 10, 10, 10}, Color::White());
    ball->setSprite("ball_red");
    ball->SetNativeSize();
    EXPECT_EQ(ball->rectTransform()->rect().size(), (Vec2{128, 128}));
    auto texture = std::make_shared<Texture2D>(4, 2, kGreen);
    for (int x = 2; x < 4; ++x) texture->SetPixel(x, 0, kBlue);  // the top-right quarter
    GameObject* rawObject = test::MakeRect("Raw", canvas, {200, 10, 100, 100}, false);
    auto* raw = rawObject->AddComponent<RawImage>();
    raw->texture = texture;
    // UV runs upwards while pixel rows run downwards: the range 0.5 to 1 on both axes selects
    // columns 2 and 3 of row 0, the blue texels set above.
    raw->uvRect = {0.5f, 0.5f, 0.5f, 0.5f};
    GameObject* labelObject = test::MakeRect("Label", canvas, {150, 150, 160, 80}, false);
    auto* label = labelObject->AddComponent<Text>();
    label->text = "Hello";
    label->fontSize = 40;
    label->color = Color::White();
    label->alignment = TextAnchor::MiddleCenter;

    Texture2D frame = Frame();
    // SetNativeSize grew the 10 by 10 box to 128 by 128 from its lower-left corner, so the middle
    // is at 10 + 64 = 74.
    ExpectColor(At(frame, 74, 74), Color::Hex(0xff3b30));  // the ball's middle, in its sprite colour
    ExpectColor(At(frame, 250, 60), kBlue);                // only the blue corner of the texture, stretched
    // Counts bright pixels in the label's 160 by 80 rectangle, as exact letter shapes depend on
    // the font. The ball and the raw image end below y = 150, so red above 0.5 here comes from the
    // letters.
    int ink = 0;
    for (int y = 150; y < 230; ++y)
        for (int x = 150; x < 310; ++x) ink += At(frame, x, y).r > 0.5f;
    EXPECT_GT(ink, 200) << "the label's letters";
    EXPECT_TRUE(CanvasDrawPass::SaveScreenshot(Files::Join(h.dataDir(), "ui.png")));
    EXPECT_TRUE(Files::Exists(Files::Join(h.dataDir(), "ui.png")));
}

TEST_F(DrawPassTest, TurnedAndScaledGraphicsArePlacedWhereTheyAre) {
    Image* bar = Box("Bar", {160, 120, 100, 20}, kRed);
    auto* rt = bar->rectTransform();
    // The pivot goes to the middle before the position is set, so (160, 120) is the bar's centre,
    // and the turn and the scale happen around it.
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({160, 120});
    rt->setLocalEulerZ(90);
    rt->setLocalScale({1.5f, 1, 1});
    ScreenPlacement at = CanvasDrawPass::Place(*bar, rt->rect());
    EXPECT_NEAR(at.rotation, 90, 1e-3);
    // Place answers the scaled but unturned rectangle, with y down from the top: 100 * 1.5 = 150
    // wide, its left edge at 85 and its top at 110. The angle is kept apart from it.
    EXPECT_NEAR(at.rect.width, 150, 1e-3);
    EXPECT_NEAR(at.rect.x, 160 - 75, 1e-3);
    EXPECT_NEAR(at.rect.y, 240 - 120 - 10, 1e-3);
    Texture2D frame = Frame();
    // Turned, the bar spans x 150 to 170 and y 45 to 195. Unturned it would cover x 85 to 235 and
    // y 110 to 130, and both points would come out the other way round.
    ExpectColor(At(frame, 160, 185), kRed);  // a bar standing up
    ExpectColor(At(frame, 220, 120), Color::Black());
}

// Drawing only what changed must give the frame a whole redraw gives, frame after frame, while
// pictures, colours, texts, turns, fades, masks, order and the set of objects change.
TEST_F(DrawPassTest, DamageTrackedFramesMatchWholeRedraws) {
    Renderer& renderer = *CanvasDrawPass::renderer();
    renderer.SetDamageTracking(true);
    // An opaque backdrop over the whole screen: where it covers, nothing under it is drawn, unless it
    // is faded.
    auto sky = std::make_shared<Sprite>();
    sky->texture = std::make_shared<Texture2D>(16, 64, kBlue);
    // Each texel gets its own colour, so a patch redrawn from the wrong part of the backdrop would
    // differ from the whole redraw.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) sky->texture->SetPixel(x, y, Color(0.2f + x / 40.0f, y / 64.0f, 0.9f));
    sky->texture->Apply();
    Image* backdrop = Box("Backdrop", {0, 0, 320, 240}, Color::White());
    backdrop->setSprite(sky);
    Image* red = Box("Red", {20, 20, 100, 60}, kRed);
    Image* blue = Box("Blue", {80, 40, 100, 60}, kBlue);
    Image* spinner = Box("Spinner", {200, 120, 60, 30}, kGreen);
    spinner->rectTransform()->setPivot({0.5f, 0.5f});
    GameObject* panel = test::MakeRect("Panel", canvas, {150, 10, 120, 90});
    panel->AddComponent<RectMask2D>();
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* inside = Box("Inside", {0, 0, 200, 50}, Color::White(), panel);
    GameObject* labelObject = test::MakeRect("Label", canvas, {10, 150, 160, 80}, false);
    auto* label = labelObject->AddComponent<Text>();
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    GameObject* extra = nullptr;
    // A framed panel: its corners thicken and thin as the slice multiplier changes.
    auto frameSprite = std::make_shared<Sprite>();
    frameSprite->texture = std::make_shared<Texture2D>(8, 8, kBlue);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) frameSprite->texture->SetPixel(x, y, Color::White());
    frameSprite->texture->Apply();
    frameSprite->border = {2, 2, 2, 2};
    Image* framed = Box("Framed", {200, 170, 100, 60}, Color::White());
    framed->setSprite(frameSprite);
    framed->type = Image::Type::Sliced;

    int staticFrames = 0;
    for (int frame = 0; frame < 48; ++frame) {
        SCOPED_TRACE(frame);
        // Frames 7, 15, 23, 31, 39 and 47 leave the scene alone, which gives the six empty damage
        // lists expected at the end.
        bool still = frame % 8 == 7;  // every eighth frame nothing changes
        if (!still) {
            // The changes run on different periods so that they meet in many combinations: the
            // text changes every 4 frames, the spinner turns by 7.5 degrees a frame, the alpha
            // climbs from 0.4 to 0.95 over 12.
            label->text = "Round " + std::to_string(frame / 4);
            spinner->rectTransform()->setLocalEulerZ(frame * 7.5f);
            group->alpha = 0.4f + 0.05f * (frame % 12);
            // The box slides to the right from x = -40 under the panel's mask; its left edge
            // enters the panel at frame 14, where 14 * 3 - 40 = 2.
            inside->rectTransform()->setAnchoredPosition({frame * 3.0f - 40, 10});
            blue->color = frame % 3 ? kBlue : kGreen;
            framed->pixelsPerUnitMultiplier = frame % 4 ? 1.0f : 0.25f;
            backdrop->color = frame % 9 == 4 ? Color::White().WithAlpha(0.6f) : Color::White();
            if (frame % 5 == 0) red->gameObject()->SetAsLastSibling();
            if (frame % 6 == 0) {
                if (extra) Object::Destroy(extra);
                // Toggles the box: made at frame 0, destroyed at 6, made again at 12 further
                // right, at x = 124. The null marks it as gone, so the next turn creates one and
                // does not destroy the old one twice.
                extra = extra ? nullptr : Box("Extra", {100 + frame * 2.0f, 100, 50, 50}, kRed)->gameObject();
            }
        }
        h.Step();
        CanvasDrawPass::RenderFrame(renderer);
        if (still) staticFrames += renderer.LastDamage().empty();
        // The match is exact, without a tolerance: a single stale pixel outside the damaged area
        // fails the frame.
        ASSERT_EQ(renderer.ReadPixels().GetPixels32(), renderer.RenderWhole().GetPixels32());
    }
    EXPECT_EQ(staticFrames, 6) << "a frame like the last one is not drawn again";
    renderer.SetDamageTracking(false);
}
