#include "engine/render/FrameBuffer.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

// 4x2 picture: left half red, right half green; a blue pixel marks its top-left corner.
PixelImage Marked() {
    PixelImage p(4, 2, kRed);
    for (int y = 0; y < 2; ++y) p.Row(y)[2] = p.Row(y)[3] = kGreen;
    p.Row(0)[0] = kBlue;
    return p;
}
}  // namespace

TEST(FrameBuffer, BlendsPremultipliedColourOverTheFrame) {
    FrameBuffer fb(4, 4);
    fb.Clear(Color::Hex(0x0000FF));
    fb.FillRect({0, 0, 2, 2}, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(fb.Image().At(0, 0), 0xFF80007Fu);  // 128 red over 255 blue × 127/255
    EXPECT_EQ(fb.Image().At(3, 3), kBlue);
    // A tint multiplies colour and alpha; a transparent tint draws nothing.
    PixelImage white(1, 1, 0xFFFFFFFF);
    fb.Blit(white, white.Bounds(), 3, 0, Color(1, 1, 0, 1));
    EXPECT_EQ(fb.Image().At(3, 0), 0xFFFFFF00u);
    fb.Blit(white, white.Bounds(), 2, 2, Color(1, 1, 1, 0));
    EXPECT_EQ(fb.Image().At(2, 2), kBlue);
}

TEST(FrameBuffer, BlitFlipsAndStaysInsideTheClip) {
    FrameBuffer fb(6, 4);
    fb.Blit(Marked(), {0, 0, 4, 2}, 1, 1, Color::White(), true, false);
    EXPECT_EQ(fb.Image().At(4, 1), kBlue) << "flipped X: the marked corner moves to the right";
    EXPECT_EQ(fb.Image().At(1, 1), kGreen);
    fb.Blit(Marked(), {0, 0, 4, 2}, 1, 1, Color::White(), false, true);
    EXPECT_EQ(fb.Image().At(1, 2), kBlue) << "flipped Y: the marked corner moves down";

    FrameBuffer clipped(6, 4);
    clipped.SetClip({2, 0, 2, 4});
    clipped.FillRect({0, 0, 6, 4}, Color::White());
    clipped.Blit(Marked(), {0, 0, 4, 2}, -1, 2, Color::White());  // also partly off the frame
    for (int x = 0; x < 6; ++x) {
        bool inside = x == 2 || x == 3;
        EXPECT_EQ(clipped.Image().At(x, 0) != 0, inside) << x;
    }
    EXPECT_EQ(clipped.Image().At(2, 2), kGreen);
}

// A vertical ramp stretched to a height that is no multiple of its own, upright and flipped, in
// and out of a clip: every frame row is one level, the levels climb row by row from the first level
// to the last, and a picture's transparent parts leave the frame as it was.
TEST(FrameBuffer, StretchedPicturesSampleTheirRowsInOrder) {
    PixelImage ramp(3, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x) ramp.Row(y)[x] = 0xFF000000u | (30u * y) * 0x010101u;
    for (bool flip : {false, true})
        for (IntRect clip : {IntRect{0, 0, 40, 40}, IntRect{0, 7, 40, 13}}) {
            SCOPED_TRACE(std::to_string(flip) + " clip from row " + std::to_string(clip.y));
            FrameBuffer fb(40, 40);
            fb.Clear(Color::Hex(0x0000FF));
            fb.SetClip(clip);
            fb.BlitScaled(ramp, ramp.Bounds(), {5, 2, 17, 31}, Color::White(), false, flip);
            int last = flip ? 256 : -1;
            for (int y = std::max(2, clip.y); y < std::min(33, clip.yMax()); ++y) {
                const std::uint32_t level = fb.Image().At(5, y) & 0xFF;
                for (int x = 5; x < 22; ++x)
                    ASSERT_EQ(fb.Image().At(x, y), fb.Image().At(5, y)) << x << "," << y;
                EXPECT_TRUE(flip ? static_cast<int>(level) <= last : static_cast<int>(level) >= last) << y;
                last = static_cast<int>(level);
            }
            if (clip.y == 0) {
                EXPECT_EQ(fb.Image().At(5, flip ? 32 : 2), 0xFF000000u);
                EXPECT_EQ(fb.Image().At(5, flip ? 2 : 32), 0xFFF0F0F0u);
            }
            EXPECT_EQ(fb.Image().At(4, 10), kBlue);
            EXPECT_EQ(fb.Image().At(22, 10), kBlue);
        }
    // Half-transparent pixels blend over the frame; clear ones leave it.
    PixelImage glass(2, 2, 0x80000080u);
    glass.Row(1)[0] = glass.Row(1)[1] = 0;
    FrameBuffer fb(8, 8);
    fb.Clear(Color::Hex(0xFF0000));
    fb.BlitScaled(glass, glass.Bounds(), {0, 0, 8, 8}, Color::White(), false, false);
    EXPECT_EQ(fb.Image().At(3, 0), 0xFF7F0080u);
    EXPECT_EQ(fb.Image().At(3, 7), kRed);
}

TEST(FrameBuffer, RotationTurnsCounterClockwiseAboutThePivot) {
    // 20x10 red bar with a blue block at its left end, turned 90° about its centre (20, 20):
    // counter-clockwise as seen puts the left end at the bottom.
    PixelImage bar(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 4; ++x) bar.Row(y)[x] = kBlue;
    FrameBuffer fb(40, 40);
    fb.BlitRotated(bar, bar.Bounds(), {10, 15, 20, 10}, 90, {20, 20}, Color::White());
    EXPECT_EQ(fb.Image().At(20, 28), kBlue);
    EXPECT_EQ(fb.Image().At(20, 12), kRed);
    EXPECT_EQ(fb.Image().At(12, 20), 0u) << "the bar no longer lies across";
    FrameBuffer back(40, 40);
    back.BlitRotated(bar, bar.Bounds(), {10, 15, 20, 10}, -90, {20, 20}, Color::White());
    EXPECT_EQ(back.Image().At(20, 12), kBlue);
}

TEST(FrameBuffer, RadialFillSweepsFromItsOrigin) {
    PixelImage square(20, 20, kRed);
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        std::pair<int, int> filled, empty;
    };
    // Quadrant centres: top-left (5,5), top-right (15,5), bottom-left (5,15), bottom-right (15,15).
    const Case cases[] = {
        {0.25f, 2, true, {15, 5}, {5, 5}},    // from the top, clockwise: the top-right quarter
        {0.25f, 2, false, {5, 5}, {15, 5}},   // from the top, counter-clockwise: the top-left quarter
        {0.25f, 0, true, {5, 15}, {15, 15}},  // from the bottom, clockwise: the bottom-left quarter
        {0.5f, 1, true, {5, 15}, {5, 5}},     // from the right, clockwise: the lower half
        {0.75f, 3, true, {15, 15}, {5, 15}},  // three quarters from the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.amount << " from " << c.origin << (c.clockwise ? " cw" : " ccw"));
        FrameBuffer fb(20, 20);
        fb.BlitRadial(square, 0, 0, c.amount, c.origin, c.clockwise, Color::White());
        EXPECT_EQ(fb.Image().At(c.filled.first, c.filled.second), kRed);
        EXPECT_EQ(fb.Image().At(c.empty.first, c.empty.second), 0u);
    }
}

TEST(FrameBuffer, RoundedRectHasSoftCornersAndASolidMiddle) {
    FrameBuffer fb(40, 40);
    fb.FillRoundedRect({0, 0, 40, 40}, 12, Color::White());
    EXPECT_EQ(fb.Image().At(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(fb.Image().At(20, 0), 0xFFFFFFFFu);
    EXPECT_EQ(fb.Image().At(0, 0), 0u);
    int partial = 0;
    for (int i = 0; i < 12; ++i) {
        std::uint32_t a = fb.Image().At(i, i) >> 24;
        partial += a > 0 && a < 255;
    }
    EXPECT_GE(partial, 1) << "the corner's edge is antialiased";
}
