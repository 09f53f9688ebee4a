#include "engine/render/PixelImage.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xff;
}
}  // namespace

TEST(PixelImage, PremultipliedFormRoundTripsVisibleColours) {
    for (Color32 c : {Color32{255, 0, 0, 255}, Color32{10, 200, 90, 255}, Color32{200, 100, 50, 128},
                      Color32{255, 255, 255, 30}}) {
        Color32 back = PixelImage::Unpremultiply(PixelImage::Premultiply(c));
        EXPECT_EQ(back.a, c.a);
        // Low alpha loses colour precision, never more than 255 / alpha levels.
        int tolerance = 255 / c.a + 1;
        EXPECT_NEAR(back.r, c.r, tolerance);
        EXPECT_NEAR(back.g, c.g, tolerance);
        EXPECT_NEAR(back.b, c.b, tolerance);
    }
    EXPECT_EQ(PixelImage::Premultiply({200, 100, 50, 0}), 0u);
    EXPECT_EQ(PixelImage::Premultiply({200, 100, 50, 128}), 0x80643219u);
}

TEST(PixelImage, ShrinkingAveragesEverySourcePixel) {
    // A one-pixel checkerboard of black and white shrinks to an even grey, not to one of the two.
    PixelImage board(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) board.Row(y)[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    PixelImage small = board.Resized(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(Channel(small.At(x, y), 24), 255u);
            EXPECT_NEAR(static_cast<int>(Channel(small.At(x, y), 16)), 128, 1);
        }
    // Transparent neighbours do not darken a colour: premultiplied averaging keeps the hue.
    PixelImage half(2, 1);
    half.Row(0)[0] = 0xFFFF0000;
    half.Row(0)[1] = 0;
    Color32 mixed = PixelImage::Unpremultiply(half.Resized(1, 1).At(0, 0));
    EXPECT_EQ(mixed.r, 255);
    EXPECT_NEAR(mixed.a, 128, 1);
}

TEST(PixelImage, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 6x6 picture: 2-pixel red border, green middle.
    PixelImage panel(6, 6, 0xFFFF0000);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) panel.Row(y)[x] = 0xFF00FF00;
    PixelImage big = panel.Resized(40, 30, {2, 2, 2, 2});
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {39, 29}, {38, 0}, {20, 1}, {0, 15}, {39, 15}})
        EXPECT_EQ(big.At(x, y), 0xFFFF0000u) << x << "," << y;
    for (auto [x, y] : {std::pair{2, 2}, {20, 15}, {37, 27}})
        EXPECT_EQ(big.At(x, y), 0xFF00FF00u) << x << "," << y;
    // Plain stretching spreads the 2-pixel border over ten.
    PixelImage stretched = panel.Resized(40, 30);
    EXPECT_NE(stretched.At(20, 8), 0xFF00FF00u);
    EXPECT_EQ(big.At(20, 8), 0xFF00FF00u);
    // A target smaller than both borders shrinks them in proportion.
    PixelImage tiny = panel.Resized(2, 2, {2, 2, 2, 2});
    EXPECT_EQ(tiny.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(tiny.At(1, 1), 0xFFFF0000u);
    // Scaled borders: twice as thick, and never more than the target holds.
    PixelImage thick = panel.Resized(40, 30, {.left = 2, .top = 2, .right = 2, .bottom = 2, .scale = 2});
    for (auto [x, y] : {std::pair{3, 15}, {36, 15}, {20, 3}, {20, 26}})
        EXPECT_EQ(thick.At(x, y), 0xFFFF0000u) << x << "," << y;
    EXPECT_EQ(thick.At(4, 4), 0xFF00FF00u);
    PixelImage squeezed = panel.Resized(6, 6, {.left = 2, .top = 2, .right = 2, .bottom = 2, .scale = 4});
    EXPECT_EQ(squeezed.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(squeezed.At(5, 5), 0xFFFF0000u);
}
