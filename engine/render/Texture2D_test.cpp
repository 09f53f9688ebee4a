/*
 * Covers pixel access, the PNG round trip, bad PNG input and the choice of image for a draw. The
 * drawing tests pass frame numbers by hand, so they can play out steady, interrupted and repeated
 * draws without a renderer. What they check is whether the answer is exact and how wide its image
 * is, which tells a copy from a mip level.
 */
#include "engine/render/Texture2D.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/LogCapture.hpp"

using namespace engine;

namespace {
// A picture where every pixel differs, including partly transparent ones.
Texture2D Pattern(int w, int h) {
    // The casts keep the low byte, so red at x = 7 is 280 - 256 = 24. Alpha falls by 10 per
    // column, from 255 at x = 0 to 105 at x = 15, the widest column used here.
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       Color32{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 30),
                               static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x * 10)});
    return t;
}
}  // namespace

TEST(Texture2D, PixelsAreAddressedFromTheTopLeftAndEdgesAreSafe) {
    Texture2D t(4, 3, Color::Clear());
    t.SetPixel(0, 0, Color::Hex(0xFF0000));
    t.SetPixel(3, 2, Color32{0, 0, 255, 128});
    EXPECT_EQ(t.GetPixels32()[0], (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixels32()[2 * 4 + 3], (Color32{0, 0, 255, 128}));
    // Outside reads answer the nearest edge; outside writes change nothing.
    EXPECT_EQ(t.GetPixel32(-5, -1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel32(10, 10), (Color32{0, 0, 255, 128}));
    std::vector<Color32> before = t.GetPixels32();
    // One past the right edge: without the bounds check, index 4 would be the first pixel of the
    // second row, which is why the whole array is compared.
    t.SetPixel(4, 0, Color::White());
    t.SetPixel(0, -1, Color::White());
    EXPECT_EQ(t.GetPixels32(), before);
    t.Fill(Color::Hex(0x00FF00));
    // Visible without Apply, since GetPixel reads the pixel array and not the drawn copies.
    EXPECT_EQ(t.GetPixel(1, 1), Color::Hex(0x00FF00));
}

TEST(Texture2D, SetPixelsNeedsOnePixelPerPlace) {
    engine::test::LogCapture log;
    Texture2D t(2, 2, Color::White());
    EXPECT_FALSE(t.SetPixels(std::vector<Color32>(3)));
    EXPECT_TRUE(log.Contains("[Texture2D.SetPixels] 3 pixels for a 2x2 picture"));
    // Still white: the refused call did not write the three pixels it was given.
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{255, 255, 255, 255}));
    EXPECT_TRUE(t.SetPixels(std::vector<Color32>(4, Color32{1, 2, 3, 4})));
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));
}

TEST(Texture2D, PngRoundTripKeepsSizeAndEveryPixel) {
    Texture2D original = Pattern(7, 5);
    std::vector<std::uint8_t> png = original.EncodeToPNG();
    // Stops the test here if encoding failed, because the next line reads into the bytes.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at another size, so the checks below show that loading replaces the size as well as
    // the pixels.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), 7);
    EXPECT_EQ(decoded.Height(), 5);
    EXPECT_EQ(decoded.GetPixels32(), original.GetPixels32());

    auto path = std::filesystem::path(::testing::TempDir()) / "tw_texture_roundtrip.png";
    ASSERT_TRUE(original.EncodeToPNGFile(path.string()));
    Texture2D fromFile;
    ASSERT_TRUE(fromFile.LoadImageFile(path.string()));
    EXPECT_EQ(fromFile.GetPixels32(), original.GetPixels32());
    std::filesystem::remove(path);
}

TEST(Texture2D, DamagedPngIsReportedAndLeavesThePictureAsItWas) {
    std::vector<std::uint8_t> good = Pattern(16, 16).EncodeToPNG();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The scrambled case has to stay last, as the loop below damages cases.back(). It starts as an
    // intact PNG, so it is the flipped bytes alone that make it fail.
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"scrambled data", good},
    };
    // Flip bytes inside the image data (past the header) so the checksum fails.
    for (std::size_t i = 60; i < cases.back().bytes.size() - 20; i += 7) cases.back().bytes[i] ^= 0x5A;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own capture, so a message logged for one case does not stand in for
        // the next.
        engine::test::LogCapture log;
        Texture2D t(3, 2, Color::Hex(0x123456));
        std::vector<Color32> before = t.GetPixels32();
        EXPECT_FALSE(t.LoadImage(c.bytes));
        EXPECT_TRUE(log.Contains("[Texture2D.LoadImage]"));
        EXPECT_EQ(t.Width(), 3);
        EXPECT_EQ(t.Height(), 2);
        // Size and pixels are both compared, which would catch a decoder that wrote into the
        // texture before finding the damage.
        EXPECT_EQ(t.GetPixels32(), before);
    }
    engine::test::LogCapture log;
    Texture2D t;
    EXPECT_FALSE(t.LoadImageFile("no/such/picture.png"));
    EXPECT_TRUE(log.Contains("[Texture2D.LoadImageFile] cannot open no/such/picture.png"));
}

TEST(Texture2D, DrawnCopiesFollowApplyAndSteadySizes) {
    Texture2D t(64, 32, Color::Hex(0xFF0000));
    std::uint64_t frame = 1;
    // The picture's own size is exact from the first draw, with no frames to count.
    auto native = t.ForDrawing(64, 32, frame);
    EXPECT_TRUE(native.exact);
    // Pixels of a drawn image read as alpha, red, green, blue from the high byte down, so opaque
    // red is 0xFFFF0000.
    EXPECT_EQ(native.image.At(0, 0), 0xFFFF0000u);
    t.SetPixel(0, 0, Color::Hex(0x0000FF));
    EXPECT_EQ(t.ForDrawing(64, 32, frame).image.At(0, 0), 0xFFFF0000u)
        << "pixels reach the drawn copy only on Apply";
    t.Apply();
    EXPECT_EQ(t.ForDrawing(64, 32, frame).image.At(0, 0), 0xFF0000FFu);

    // A smaller size drawn in passing is drawn from the mip level just larger than it; drawn in ten
    // frames in a row, it is steady and gets a copy. Draws within one frame count once.
    for (; frame < 10; ++frame)
        for (int draw = 0; draw < 3; ++draw) {
            // Level 1 (32x16) is large enough, and level 2 falls short: 16 * 10 = 160 is under 20
            // * 9 = 180.
            auto passing = t.ForDrawing(20, 10, frame);
            EXPECT_FALSE(passing.exact);
            EXPECT_EQ(passing.image.Width(), 32);
            EXPECT_EQ(passing.image.Height(), 16);
        }
    EXPECT_EQ(t.ForDrawing(34, 17, frame).image.Width(), 32) << "a level a little smaller is near enough";
    EXPECT_EQ(t.ForDrawing(36, 18, frame).image.Width(), 64);
    // The loop left frame at 10, so this is the tenth frame in a row for 20x10. The other sizes
    // drawn in between have counts of their own.
    auto steady = t.ForDrawing(20, 10, frame);
    EXPECT_TRUE(steady.exact);
    EXPECT_EQ(steady.image.Width(), 20);
    EXPECT_EQ(steady.image.Height(), 10);
    // The last argument forces a copy although this size has not been drawn before.
    EXPECT_TRUE(t.ForDrawing(7, 7, frame, {}, true).exact);
    EXPECT_TRUE(t.ForDrawing(100, 50, ++frame).image.Width() == 64) << "growing samples the picture itself";
    // Forcing also overrides the pixel limit, which 1920x1080 is well past.
    EXPECT_TRUE(t.ForDrawing(1920, 1080, frame, {}, true).exact);
}

TEST(Texture2D, BackdropsAreNeverCopiedAtScreenSize) {
    Texture2D t(64, 256, Color::Hex(0x3366FF));
    // Runs past frame 10 on purpose: the backdrop is steady by then and is refused a copy for its
    // size alone.
    for (std::uint64_t frame = 1; frame <= 12; ++frame) {
        auto backdrop = t.ForDrawing(1280, 720, frame);
        EXPECT_FALSE(backdrop.exact);
        EXPECT_EQ(backdrop.copy, nullptr);
        EXPECT_EQ(backdrop.image.Width(), 64);
        EXPECT_TRUE(backdrop.opaque);
        // 512 * 512 equals the limit without exceeding it, so the copy comes with the tenth frame
        // and is found again in frames 11 and 12.
        EXPECT_EQ(t.ForDrawing(512, 512, frame).exact, frame >= 10)
            << "up to a quarter megapixel a steady size is copied; frame " << frame;
    }
    // Half-transparent pixels clear the flag, even for a first draw that is answered with a mip
    // level.
    EXPECT_FALSE(Texture2D(4, 4, Color(1, 0, 0, 0.5f)).ForDrawing(8, 8, 1).opaque);
}

TEST(Texture2D, OnlyFramesInARowMakeASizeSteady) {
    Texture2D t(128, 128, Color::Hex(0x00FF00));
    const SliceBorder frameBorder{8, 8, 8, 8};
    // An animation coming back to a size now and then, and a nine-slice changing size every frame,
    // never get a copy.
    for (std::uint64_t frame = 1; frame <= 24; ++frame) {
        // 30 comes in odd frames and 31 in even ones, so each returns after a gap of one frame and
        // its count falls back to 1.
        EXPECT_FALSE(t.ForDrawing(frame % 2 ? 30 : 31, 30, frame).exact) << "frame " << frame;
        // The width runs from 91 to 114, a new size each frame, so no entry gets beyond a count of
        // 1.
        auto sliced = t.ForDrawing(90 + static_cast<int>(frame), 90, frame, frameBorder);
        EXPECT_FALSE(sliced.exact);
        EXPECT_EQ(sliced.image.Width(), 128) << "a nine-slice in passing is drawn from the picture itself";
    }
    // A nine-slice held at one size is copied, and told from the same size without borders.
    for (std::uint64_t frame = 30; frame < 39; ++frame)
        EXPECT_FALSE(t.ForDrawing(90, 90, frame, frameBorder).exact);
    // Frames 30 to 38 gave the bordered size nine draws. The plain 90x90 has its own entry and is
    // only at its first.
    EXPECT_FALSE(t.ForDrawing(90, 90, 39).exact);
    // The tenth frame in a row for the bordered size, not disturbed by the plain draw just before
    // it.
    auto sliced = t.ForDrawing(90, 90, 39, frameBorder);
    EXPECT_TRUE(sliced.exact);
    EXPECT_EQ(sliced.image.Width(), 90);
}

TEST(Texture2D, PngSizeIsReadFromTheHeaderAlone) {
    std::vector<std::uint8_t> png = Pattern(7, 5).EncodeToPNG();
    EXPECT_EQ(Texture2D::PNGSize(png), (std::pair{7, 5}));
    // The signature and the start of IHDR are enough: the pixels are never looked at.
    std::vector<std::uint8_t> headerOnly(png.begin(), png.begin() + 24);
    // 24 bytes end exactly after the height field.
    EXPECT_EQ(Texture2D::PNGSize(headerOnly), (std::pair{7, 5}));
    engine::test::LogCapture log;
    // Four bytes of text, and a real header cut one byte short of its height; both are under the
    // 24 bytes the reader asks for.
    for (auto bad : {std::vector<std::uint8_t>{'n', 'o', 'p', 'e'},
                     std::vector<std::uint8_t>(png.begin(), png.begin() + 23)}) {
        EXPECT_EQ(Texture2D::PNGSize(bad), std::nullopt);
    }
    EXPECT_TRUE(log.Contains("[Texture2D.PNGSize] not a PNG picture"));
}
