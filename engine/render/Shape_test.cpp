/*
 * Paints small shapes and checks single pixels whose distance to the outline is easy to work out
 * by hand. Alpha 255 means at least half a pixel inside, 0 at least half a pixel outside, and
 * values between mark the antialiased edge, which PartlyCovered counts. Colours, slice borders and
 * polygons with too few corners are checked the same way, without a renderer.
 */
#include "engine/render/Shape.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
int PartlyCovered(const Texture2D& t) {
    int n = 0;
    for (const Color32& p : t.GetPixels32()) n += p.a > 0 && p.a < 255;
    return n;
}
}  // namespace

TEST(Shape, EveryKindIsPaintedWhereItShouldBe) {
    struct Case {
        const char* name;
        bool centreFilled, cornerEmpty;
    };
    // Square and gradient have square corners by default, so they alone fill pixel (0, 0). The
    // ring alone is empty in the middle.
    const Case cases[] = {{"circle", true, true},   {"square", true, false},   {"rounded", true, true},
                          {"triangle", true, true}, {"star", true, true},      {"x", true, true},
                          {"heart", true, true},    {"gradient", true, false}, {"ring", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kind = Shape::KindNamed(c.name);
        ASSERT_TRUE(kind.has_value());
        Shape shape{.kind = *kind, .color = Color::Hex(0xFF3B30), .width = 64, .height = 64};
        Texture2D t = shape.Paint();
        ASSERT_EQ(t.Width(), 64);
        ASSERT_EQ(t.Height(), 64);
        Color32 centre = t.GetPixel32(32, 34);
        EXPECT_EQ(centre.a == 255, c.centreFilled);
        // The gradient is left out because halfway down it has already blended towards its darker
        // second colour.
        if (c.centreFilled && shape.kind != Shape::Kind::Gradient) {
            EXPECT_EQ(centre, (Color32{255, 59, 48, 255}));
        }
        EXPECT_EQ(t.GetPixel32(0, 0).a == 0, c.cornerEmpty);
        // Straight sides lie exactly on the picture's border, where the outermost pixel centres
        // are 0.5 inside and fully covered. Square and gradient therefore have no partly covered
        // pixels to count.
        if (shape.kind != Shape::Kind::Square && shape.kind != Shape::Kind::Gradient) {
            EXPECT_GT(PartlyCovered(t), 10) << "edges are antialiased";
        }
    }
    EXPECT_FALSE(Shape::KindNamed("blob").has_value());
}

TEST(Shape, RingHasAHoleAndABandOfItsThickness) {
    Shape ring{.kind = Shape::Kind::Ring, .width = 100, .height = 100, .border = 10};
    Texture2D t = ring.Paint();
    EXPECT_EQ(t.GetPixel32(50, 50).a, 0);
    // The pixel centre is 44.5 from the middle, 1 away from the band's centre line at 43.5 and so
    // 4 inside. The sample at y = 15 is 34.5 from the middle, 4 short of the band.
    EXPECT_EQ(t.GetPixel32(50, 5).a, 255);  // inside the band (radius 48.5, band 38.5..48.5)
    EXPECT_EQ(t.GetPixel32(50, 15).a, 0);   // just inside the hole
}

TEST(Shape, OutlineAndGradientUseTheSecondColour) {
    Shape panel{.kind = Shape::Kind::Rounded,
                .color = Color::White(),
                .color2 = Color::Hex(0x0000FF),
                .width = 80,
                .height = 60,
                .radius = 20,
                .border = 6};
    Texture2D t = panel.Paint();
    // 2.5 pixels below the top edge, well within the 6-pixel outline; the next sample is 29.5 deep
    // and keeps the fill colour.
    EXPECT_EQ(t.GetPixel32(40, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(t.GetPixel32(40, 30), (Color32{255, 255, 255, 255}));
    SliceBorder slice = panel.Slice();
    EXPECT_EQ(slice, (SliceBorder{21, 21, 21, 21})) << "slices hold the whole rounded corner";

    Shape sky{.kind = Shape::Kind::Gradient,
              .color = Color::Hex(0xFF0000),
              .color2 = Color::Hex(0x0000FF),
              .width = 8,
              .height = 100};
    Texture2D g = sky.Paint();
    EXPECT_GT(g.GetPixel32(4, 0).r, 240);
    EXPECT_GT(g.GetPixel32(4, 99).b, 240);
    // Row 50 is sampled at its centre, 50.5 / 100, so red is 0.495 * 255, about 126. For the same
    // reason the first and last rows are not quite pure red and blue.
    EXPECT_NEAR(g.GetPixel32(4, 50).r, 127, 3);
    EXPECT_TRUE(sky.Slice().IsZero()) << "square corners need no slicing";
}

// An L of three squares: its corners are fractions of the picture from the top-left, and the notch of
// the concave outline stays empty.
TEST(Shape, APolygonFillsItsOutlineFromTheTopLeft) {
    Shape shape{.kind = Shape::Kind::Polygon, .color = Color::Hex(0x34C759), .width = 100, .height = 100};
    // Listed in order around the outline, with the inner corner at the middle of the picture.
    // Filling the hull instead of the outline would still leave (75, 25) close to its slanted
    // edge, so the notch is sampled at its centre.
    shape.points = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}};
    Texture2D t = shape.Paint();
    EXPECT_EQ(t.GetPixel32(25, 25).a, 255) << "upper left arm";
    EXPECT_EQ(t.GetPixel32(75, 75).a, 255) << "lower right arm";
    EXPECT_EQ(t.GetPixel32(75, 25).a, 0) << "the notch";

    // Paint rebuilds its corner list from `points` on each call, so the same shape can be reused
    // with a new outline.
    shape.points = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    Texture2D diamond = shape.Paint();
    EXPECT_EQ(diamond.GetPixel32(50, 50).a, 255);
    EXPECT_EQ(diamond.GetPixel32(5, 5).a, 0);
    EXPECT_GT(PartlyCovered(diamond), 10) << "slanted edges are antialiased";

    shape.points = {{0, 0}, {1, 1}};
    // The sampled pixel centre lies exactly on the line between the two points. Without the
    // minimum of three corners its distance would be 0 and the pixel half covered.
    EXPECT_EQ(shape.Paint().GetPixel32(50, 50).a, 0) << "two points outline nothing";
}
