/*
 * Draws small scenes through the renderer, reads the frame back as a picture and checks chosen
 * pixels against colours worked out by hand. The fixture gives its tests a fresh 480x320 headless
 * renderer with the sprite manifest loaded; the last test opens a window instead. The usual path
 * is BeginFrame, draw calls, then ReadPixels, with or without EndFrame in between. Some tests
 * repeat the same scene for eleven frames, because the renderer changes how it draws a scaled
 * picture after ten, and both ways must give the same result.
 */
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/LogCapture.hpp"

using namespace engine;

namespace {
// The same colour twice: as the float colour BeginFrame takes and as the bytes that come back from
// a read. Both must change together, or the checks for untouched background fail.
constexpr Color kClear = Color::Hex(0x203040);
const Color32 kClear32{0x20, 0x30, 0x40, 255};

// Compares channel by channel, alpha included, so one channel off by more than the tolerance is
// enough to fail. The slack absorbs rounding from scaling and blending; flat fills are mostly
// compared exactly instead.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Pixels inside `r` that differ from the clear colour, and how many of them are strongly coloured.
struct Ink {
    int drawn = 0, colourful = 0;
};
// Counts over the half-open area x..xMax, y..yMax, which has to lie within the picture. A pixel
// close to the clear colour counts as background, even if something was drawn there in a similar
// shade.
Ink InkIn(const Texture2D& shot, IntRect r) {
    Ink ink;
    for (int y = r.y; y < r.yMax(); ++y)
        for (int x = r.x; x < r.xMax(); ++x) {
            Color32 p = shot.GetPixel32(x, y);
            // A wider tolerance than the default, so that the faintest antialiased fringes do not
            // count as ink.
            if (Near(p, kClear32, 8)) continue;
            ++ink.drawn;
            // The spread between the strongest and weakest channel stands for saturation. White
            // text blended over the clear colour stays at or below 32 (0x40 - 0x20), well under
            // 80, while pure red gives 255.
            ink.colourful += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
        }
    return ink;
}

// GoogleTest builds a new fixture for each test, so clips, cached labels and registered sprites do
// not leak from one test to the next.
struct RendererTest : ::testing::Test {
    Renderer renderer{"assets"};
    // A failed ASSERT here keeps the test body from running, so the tests may rely on the frame
    // size and on the manifest's sprites.
    void SetUp() override {
        ASSERT_TRUE(renderer.InitHeadless(480, 320));
        ASSERT_TRUE(renderer.Sprites().LoadManifest("sprites.json"));
    }
    // Hands out a plain pointer without ownership, so the sprite library has to keep the sprite
    // alive while the test draws with it.
    const Sprite* Get(const std::string& name) { return renderer.Sprites().Get(name).get(); }
};
}  // namespace

TEST_F(RendererTest, HeadlessFrameShowsSpritesAndLabels) {
    // A PNG round trip feeds a sprite: left half yellow, right half cyan.
    Texture2D source(8, 8, Color::Hex(0xFFFF00));
    // After scaling from 8 to 80 pixels the colour change falls at x = 380 + 40 = 420. The samples
    // at 390 and 450 lie 30 pixels to either side, so filtering at the seam cannot reach them and
    // they can be compared exactly.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) source.SetPixel(x, y, Color::Hex(0x00FFFF));
    auto decoded = std::make_shared<Texture2D>();
    ASSERT_TRUE(decoded->LoadImage(source.EncodeToPNG()));
    renderer.Sprites().Register("roundtrip", decoded);

    renderer.BeginFrame(kClear);
    renderer.DrawSprite(Get("ball_red"), {20, 20, 100, 100});
    renderer.DrawSprite(Get("apple"), {140, 20, 100, 100});
    renderer.DrawSprite(Get("star_gold"), {260, 20, 100, 100}, {.rotation = 20});
    renderer.DrawSprite(Get("roundtrip"), {380, 20, 80, 80});
    TextStyle style{.fontSize = 36, .color = Color::White(), .alignment = TextAnchor::MiddleCenter};
    renderer.DrawText("Привет, мир!", {20, 150, 440, 60}, style);
    renderer.DrawText("🐶 🐱 🍎", {20, 230, 440, 70}, style);
    renderer.EndFrame();

    Texture2D shot = renderer.ReadPixels();
    ASSERT_EQ(shot.Width(), 480);
    ASSERT_EQ(shot.Height(), 320);
    EXPECT_TRUE(Near(shot.GetPixel32(70, 70), {255, 59, 48, 255})) << "the red circle's centre is red";
    // The circle's box is centred on (70, 70) with a half width of 50. This pixel is 48 away on
    // both axes, about 68 in a straight line, so it is inside the box but outside the circle.
    EXPECT_EQ(shot.GetPixel32(22, 22), kClear32) << "the circle's transparent corner keeps the clear colour";
    EXPECT_EQ(shot.GetPixel32(5, 5), kClear32);
    EXPECT_GT(InkIn(shot, {140, 20, 100, 100}).colourful, 3000) << "a colour emoji";
    EXPECT_TRUE(Near(shot.GetPixel32(310, 70), Color32::From(Color::Hex(0xFFC107)))) << "the star's centre";
    EXPECT_EQ(shot.GetPixel32(390, 60), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(450, 60), (Color32{0, 255, 255, 255}));

    Ink russian = InkIn(shot, {20, 150, 440, 60});
    EXPECT_GT(russian.drawn, 800) << "the Russian label is drawn";
    EXPECT_EQ(russian.colourful, 0) << "in white";
    // The strip directly above the label, y 130 to 150. The sprites end at y = 120, so ink found
    // here could only come from text rising out of its rectangle.
    EXPECT_EQ(InkIn(shot, {20, 130, 440, 20}).drawn, 0) << "and stays in its rectangle";
    EXPECT_GT(InkIn(shot, {20, 230, 440, 70}).colourful, 1000) << "emoji inside text keep their colours";

    auto path = std::filesystem::path(::testing::TempDir()) / "tw_render_frame.png";
    ASSERT_TRUE(renderer.SaveScreenshot(path.string()));
    Texture2D saved;
    ASSERT_TRUE(saved.LoadImageFile(path.string()));
    // PNG is lossless and nothing is drawn between the read and the screenshot, so the two
    // pictures must agree in every pixel.
    EXPECT_EQ(saved.GetPixels32(), shot.GetPixels32());
}

TEST_F(RendererTest, ClipRectanglesCutDrawingAndNest) {
    renderer.BeginFrame(kClear);
    renderer.PushClip({50, 50, 100, 100});
    renderer.DrawSprite(Get("square_blue"), {0, 0, 480, 320});
    // Reaches above and to the right of the first clip on purpose: a renderer that replaced the
    // clip instead of intersecting it would paint white at (120, 40) and (200, 120).
    renderer.PushClip({100, 0, 200, 200});  // the intersection is x 100..150, y 50..150
    renderer.FillRect({0, 0, 480, 320}, Color::White());
    renderer.PopClip();
    renderer.PopClip();
    // Lies outside both clips, so it shows up only if the two pops have removed them both.
    renderer.FillRect({0, 300, 10, 10}, Color::White());
    Texture2D shot = renderer.ReadPixels();
    EXPECT_EQ(shot.GetPixel32(120, 120), (Color32{255, 255, 255, 255}));
    // Inside the outer clip but left of the inner one, so the white fill must not have covered the
    // blue.
    EXPECT_EQ(shot.GetPixel32(60, 60), Color32::From(Color::Hex(0x007AFF)));
    EXPECT_EQ(shot.GetPixel32(40, 40), kClear32);
    EXPECT_EQ(shot.GetPixel32(120, 40), kClear32);
    EXPECT_EQ(shot.GetPixel32(200, 120), kClear32);
    EXPECT_EQ(shot.GetPixel32(5, 305), (Color32{255, 255, 255, 255})) << "popping restores the whole screen";

    // Starts capturing before the two deliberate mistakes below, whose messages are then looked up
    // in it.
    engine::test::LogCapture log;
    renderer.PopClip();
    EXPECT_TRUE(log.Contains("[Renderer.PopClip] no clip rectangle to pop"));
    // Left open on purpose. The next BeginFrame must report it and also drop it: were the 1x1 clip
    // still in force, the full-screen fill would not reach (300, 300).
    renderer.PushClip({0, 0, 1, 1});
    renderer.BeginFrame(kClear);
    EXPECT_TRUE(log.Contains("[Renderer.BeginFrame] 1 clip rectangle(s) never popped"));
    renderer.FillRect({0, 0, 480, 320}, Color::White());
    EXPECT_EQ(renderer.ReadPixels().GetPixel32(300, 300), (Color32{255, 255, 255, 255}));
}

TEST_F(RendererTest, SlicedFilledTurnedAndPlainDrawing) {
    // The first ten frames draw the sizes in passing (scaled while drawn, a nine-slice in its parts),
    // the later ones from the copies made at the smaller ones.
    for (int frame = 0; frame < 11; ++frame) {
        SCOPED_TRACE(frame);
        renderer.BeginFrame(kClear);
        // The panel: white, 6-pixel outline in #FFB300, 28-pixel corners, stretched to 300x100.
        renderer.DrawSliced(Get("panel"), {10, 10, 300, 100});
        // Half of 100 pixels from the left fills x 10 to 60, so x = 30 is blue and x = 90 is not.
        renderer.DrawFilled(Get("square_blue"), {10, 150, 100, 40},
                            {.method = FillMethod::Horizontal, .amount = 0.5f});
        // With origin 0 a quarter of 100 pixels fills from the bottom, y 225 to 250. That puts y =
        // 240 inside and y = 200 outside.
        renderer.DrawFilled(Get("square_blue"), {150, 150, 40, 100},
                            {.method = FillMethod::Vertical, .amount = 0.25f, .origin = 0});
        // Without a sprite the tint alone fills the square. Its centre is (330, 230) and, turned
        // by 45 degrees, its corners reach 30 * 1.41, about 42 pixels, along the axes.
        renderer.DrawSprite(nullptr, {300, 200, 60, 60}, {.tint = Color::Hex(0xFF0000), .rotation = 45});
        renderer.FillRoundedRect({400, 150, 60, 40}, 10, Color::Hex(0x00FF00));
        renderer.DrawRect({400, 250, 60, 40}, Color::White(), 3);
        Texture2D shot = renderer.ReadPixels();

        const Color32 outline = Color32::From(Color::Hex(0xFFB300)), white{255, 255, 255, 255};
        EXPECT_EQ(shot.GetPixel32(11, 11), kClear32) << "round corner";
        // Two pixels below the panel's top edge, within the 6-pixel outline; y = 20 is ten pixels
        // in and already white. Stretching the whole picture instead of its middle strips would
        // change these widths.
        EXPECT_TRUE(Near(shot.GetPixel32(160, 12), outline)) << "the outline keeps its width when stretched";
        EXPECT_TRUE(Near(shot.GetPixel32(160, 20), white));
        EXPECT_TRUE(Near(shot.GetPixel32(12, 60), outline));

        const Color32 blue = Color32::From(Color::Hex(0x007AFF));
        EXPECT_EQ(shot.GetPixel32(30, 170), blue);
        EXPECT_EQ(shot.GetPixel32(90, 170), kClear32) << "half filled from the left";
        EXPECT_EQ(shot.GetPixel32(170, 240), blue);
        EXPECT_EQ(shot.GetPixel32(170, 200), kClear32) << "a quarter filled from the bottom";

        EXPECT_EQ(shot.GetPixel32(330, 230), (Color32{255, 0, 0, 255})) << "no sprite: a plain turned square";
        // 27 pixels from the centre on both axes. An unturned square would cover it, but 27 + 27 =
        // 54 is beyond the turned square's reach of about 42.
        EXPECT_EQ(shot.GetPixel32(303, 203), kClear32) << "turned 45°, its corners are empty";
        EXPECT_EQ(shot.GetPixel32(330, 201), (Color32{255, 0, 0, 255})) << "and its top corner pokes up";

        EXPECT_EQ(shot.GetPixel32(430, 170), (Color32{0, 255, 0, 255}));
        EXPECT_EQ(shot.GetPixel32(400, 150), kClear32);
        EXPECT_EQ(shot.GetPixel32(401, 270), white);
        EXPECT_EQ(shot.GetPixel32(430, 270), kClear32) << "an outline only";
    }
}

TEST_F(RendererTest, ANineSliceInItsPartsMatchesItsCopy) {
    // A blue frame 8 pixels wide around white, shrunk and drawn with thinner corners: the first ten
    // frames draw its parts straight from the picture, the eleventh its copy.
    auto framed = std::make_shared<Sprite>();
    // The sprite is built by hand and not registered, so this test's shared pointer must outlive
    // all the draw calls.
    framed->texture = std::make_shared<Texture2D>(64, 64, Color::Hex(0x0000FF));
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x) framed->texture->SetPixel(x, y, Color::White());
    framed->texture->Apply();
    framed->border = {8, 8, 8, 8};
    std::vector<Color32> inParts;
    for (int frame = 0; frame < 11; ++frame) {
        renderer.BeginFrame(kClear);
        // The last argument scales the 8-pixel border to 4. The frame covers x 10 to 70 and y 10
        // to 50, which leaves white at x 14 to 66 and y 14 to 46; the samples below sit on both
        // sides of those edges.
        renderer.DrawSliced(framed.get(), {10, 10, 60, 40}, {}, 0.5f);
        std::vector<Color32> shot = renderer.ReadPixels().GetPixels32();
        // Keeps the first frame, which was drawn in parts. The later ones are read and discarded,
        // since the loop's job is to reach the eleventh.
        if (frame == 0) inParts = shot;
    }
    // No new frame has begun since the loop, so this reads the eleventh frame again.
    Texture2D copy = renderer.ReadPixels();
    const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(copy.GetPixel32(10, 10), blue);
    EXPECT_EQ(copy.GetPixel32(13, 30), blue) << "the border is 4 pixels wide";
    EXPECT_EQ(copy.GetPixel32(14, 30), white);
    EXPECT_EQ(copy.GetPixel32(65, 45), white);
    EXPECT_EQ(copy.GetPixel32(66, 46), blue);
    int differing = 0;
    // Counts mismatches over the whole frame, so a failure reports one number instead of thousands
    // of lines.
    for (std::size_t i = 0; i < inParts.size(); ++i) differing += !Near(inParts[i], copy.GetPixels32()[i]);
    EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, FlipsMirrorTheSprite) {
    // Blue on its left quarter, drawn at half its size.
    Texture2D arrow(80, 20, Color::Hex(0xFF0000));
    // Blue fills x 0 to 20 of 80, which becomes 10 of the 40 pixels drawn. A mirrored copy has its
    // blue at x 30 to 40, so samples at x = 2 and x = 37 tell the two apart.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) arrow.SetPixel(x, y, Color::Hex(0x0000FF));
    arrow.Apply();
    renderer.Sprites().Register("arrow", std::make_shared<Texture2D>(arrow));
    // The first ten frames scale the picture while drawing, the later ones draw the copy made at that size.
    for (int frame = 0; frame < 11; ++frame) {
        SCOPED_TRACE(frame);
        renderer.BeginFrame(kClear);
        renderer.DrawSprite(Get("arrow"), {0, 0, 40, 10});
        renderer.DrawSprite(Get("arrow"), {0, 20, 40, 10}, {.flipX = true});
        renderer.DrawSprite(Get("arrow"), {0, 40, 40, 10}, {.rotation = 180});
        Texture2D shot = renderer.ReadPixels();
        EXPECT_EQ(shot.GetPixel32(2, 5), (Color32{0, 0, 255, 255}));
        EXPECT_EQ(shot.GetPixel32(37, 5), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(shot.GetPixel32(37, 25), (Color32{0, 0, 255, 255}));
        EXPECT_EQ(shot.GetPixel32(2, 25), (Color32{255, 0, 0, 255}));
        // The picture is the same in all its rows, so of a half turn only the left-right swap can
        // be seen.
        EXPECT_EQ(shot.GetPixel32(37, 45), (Color32{0, 0, 255, 255})) << "half a turn also mirrors it";
    }
}

TEST_F(RendererTest, LabelsAreCachedAndAutoSized) {
    TextStyle style{.color = Color::Black(), .autoSize = true, .minSize = 8, .maxSize = 60};
    Rect box{0, 0, 240, 80};
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame(kClear);
        // DrawText returns the font size it settled on. The same text, box and style must give the
        // same size, and the six draws of this loop must share one cached label.
        EXPECT_EQ(renderer.DrawText("Hello", box, style), renderer.DrawText("Hello", box, style));
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.Text().CachedCount(), 1u);
    int shortSize = renderer.DrawText("Hello", box, style);
    // Same box, longer text: auto-sizing has to go lower, and the different text adds a second
    // cached label.
    int longSize = renderer.DrawText("Hello there, little friend, how are you today?", box, style);
    EXPECT_LT(longSize, shortSize);
    // A fade changes only the alpha and reuses the picture.
    style.color.a = 0.5f;
    renderer.DrawText("Hello", box, style);
    // Still two: had the alpha been part of what identifies a label, the faded "Hello" would have
    // made a third.
    EXPECT_EQ(renderer.Text().CachedCount(), 2u);
    // Empty frames let the labels age; they must be dropped within these 200 frames.
    for (int frame = 0; frame < 200; ++frame) {
        renderer.BeginFrame(kClear);
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.Text().CachedCount(), 0u) << "labels no longer drawn are forgotten";
}

// Uses no fixture, because the fixture would already have set its renderer up as headless.
TEST(RendererWindow, WindowFramesFollowTheWindowSize) {
    Renderer renderer("assets");
    // Tests run with SDL_VIDEODRIVER=dummy: a real window object with no screen behind it.
    ASSERT_TRUE(renderer.InitWindow("Tumblewick test"));
    EXPECT_TRUE(renderer.HasWindow());
    EXPECT_EQ(renderer.ScreenSize(), Vec2(1280, 720));
    renderer.BeginFrame(Color::Hex(0x00FF00));
    renderer.FillRect({0, 0, 10, 10}, Color::Hex(0xFF0000));
    renderer.EndFrame();
    Texture2D shot = renderer.ReadPixels();
    EXPECT_EQ(shot.Width(), 1280);
    EXPECT_EQ(shot.GetPixel32(5, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(640, 360), (Color32{0, 255, 0, 255}));

    SDL_SetWindowSize(renderer.Video().Window(), 800, 600);
    // Lets SDL process the resize before the new size is asked for.
    SDL_PumpEvents();
    EXPECT_EQ(renderer.ScreenSize(), Vec2(800, 600));
    // Draws a whole frame at the new size before reading, so that the picture reflects the
    // 800-pixel width.
    renderer.BeginFrame(Color::Black());
    renderer.EndFrame();
    EXPECT_EQ(renderer.ReadPixels().Width(), 800);
    renderer.Shutdown();
    EXPECT_FALSE(renderer.HasWindow());
}
