/*
 * Checks how text and a style become positioned runs: which face each stretch gets, where lines
 * break, how they are aligned, which size fits a box and what markup changes. The tests call
 * Layout or FitFontSize on a shared fixture and look at the runs, line count and block size. Most
 * expectations compare measurements with one another, or with the box, instead of naming exact
 * glyph sizes.
 */
#include "engine/render/TextLayout.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Built afresh for each test. The order of the members matters: layout is constructed from fonts,
// so fonts has to be declared first.
struct TextLayoutTest : ::testing::Test {
    Fonts fonts;
    TextLayout layout{fonts};
};

// Puts nothing between runs, so a space dropped at a line break leaves two words touching: "two"
// and "three" on separate lines give "twothree".
std::string Joined(const TextBlock& block) {
    std::string s;
    for (const TextRun& r : block.runs) s += r.text;
    return s;
}
}  // namespace

TEST_F(TextLayoutTest, EachCharacterGetsAFaceThatHasIt) {
    TextStyle style;
    TextBlock block = layout.Layout("Hi Мама 🐶!", style, 40, 0);
    // The five runs are "Hi ", "Мама", " ", the dog and "!". The space after the Cyrillic word is
    // a run of its own.
    ASSERT_EQ(block.runs.size(), 5u);
    EXPECT_EQ(block.runs[0].text, "Hi ");
    EXPECT_EQ(block.runs[0].face, FontFace::Main);
    EXPECT_EQ(block.runs[1].text, "Мама");
    EXPECT_EQ(block.runs[1].face, FontFace::Fallback);
    EXPECT_EQ(block.runs[2].text, " ");
    EXPECT_EQ(block.runs[3].text, "🐶");
    EXPECT_EQ(block.runs[3].face, FontFace::Emoji);
    EXPECT_EQ(block.runs[4].face, FontFace::Main);
    // Runs follow each other on one line, emoji scaled to the letters' height.
    for (std::size_t i = 1; i < block.runs.size(); ++i)
        EXPECT_EQ(block.runs[i].x, block.runs[i - 1].x + block.runs[i - 1].width);
    EXPECT_EQ(block.runs[3].height, TTF_FontHeight(fonts.Get(FontFace::Main, 40)));
    EXPECT_LT(block.runs[3].width, 60);
    EXPECT_EQ(block.lines, 1);
    // A joined emoji sequence (family) and a skin tone stay one picture.
    TextBlock family = layout.Layout("👨‍👩‍👧👍🏽", style, 40, 0);
    // Both pictures share one face and style, so they come out as a single run although the text
    // holds several code points.
    ASSERT_EQ(family.runs.size(), 1u);
    EXPECT_EQ(family.runs[0].face, FontFace::Emoji);
    EXPECT_LT(family.width, 2 * block.runs[3].width + 4) << "two pictures wide, not six";
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    TextStyle style;
    const char* text = "one two three four five six seven";
    // A width of 0 means no wrapping, so the same text gives the one-line block that the narrow
    // one is measured against.
    TextBlock wide = layout.Layout(text, style, 30, 0);
    EXPECT_EQ(wide.lines, 1);
    TextBlock narrow = layout.Layout(text, style, 30, 200);
    EXPECT_GT(narrow.lines, 2);
    EXPECT_LE(narrow.width, 200);
    EXPECT_EQ(narrow.height > wide.height * 2, true);
    // Spaces where lines break are dropped; all words are kept in order.
    std::string joined = Joined(narrow);
    EXPECT_EQ(joined.find("  "), std::string::npos);
    std::string squeezed;
    for (char c : std::string(text))
        if (c != ' ') squeezed += c;
    std::string joinedSqueezed;
    for (char c : joined)
        if (c != ' ') joinedSqueezed += c;
    // Spaces are taken out of both sides because the layout has already dropped those at the
    // breaks; what remains shows a lost, repeated or reordered letter.
    EXPECT_EQ(joinedSqueezed, squeezed);
    TextBlock breaks = layout.Layout("a\n\nb", style, 30, 0);
    // "a", an empty line and "b": two newlines in a row keep the blank line between them.
    EXPECT_EQ(breaks.lines, 3);
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheBlock) {
    struct Case {
        TextAnchor anchor;
        int expectedShift;  // of the short line, in halves of the free room
    };
    for (Case c : {Case{TextAnchor::UpperLeft, 0}, Case{TextAnchor::MiddleCenter, 1},
                   Case{TextAnchor::LowerRight, 2}}) {
        TextStyle style;
        style.alignment = c.anchor;
        TextBlock block = layout.Layout("a much longer line\nshort", style, 30, 0);
        ASSERT_EQ(block.runs.size(), 2u);
        int room = block.width - block.runs[1].width;
        // With 100 pixels of room the short line starts at 0, 50 or 100. The tolerance of 1 allows
        // for rounding when the room is odd.
        EXPECT_NEAR(block.runs[1].x, room * c.expectedShift / 2, 1);
        EXPECT_GT(block.runs[1].y, block.runs[0].y);
    }
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextStyle style;
    style.autoSize = true;
    style.minSize = 10;
    style.maxSize = 80;
    Vec2 box{300, 100};
    int shortSize = layout.FitFontSize("Cat", style, box);
    int longSize = layout.FitFontSize("The cat sleeps on the warm red blanket all day", style, box);
    EXPECT_LT(longSize, shortSize);
    for (int size : {shortSize, longSize}) {
        TextBlock fits = layout.Layout(
            size == shortSize ? "Cat" : "The cat sleeps on the warm red blanket all day", style, size, box.x);
        EXPECT_LE(fits.width, box.x);
        EXPECT_LE(fits.height, box.y);
    }
    // One size larger would not fit the long text.
    TextBlock over =
        layout.Layout("The cat sleeps on the warm red blanket all day", style, longSize + 1, box.x);
    // One size more may break the box either way: a word grows too wide, or the wrapped lines grow
    // too tall.
    EXPECT_TRUE(over.width > box.x || over.height > box.y);
    EXPECT_EQ(layout.FitFontSize("Cat", style, {1000, 1000}), 80) << "capped at maxSize";
    // The minimum is returned even though the word overflows the box, so the result is a usable
    // size but no promise of a fit.
    EXPECT_EQ(layout.FitFontSize("Supercalifragilistic", style, {20, 10}), 10) << "minSize when nothing fits";
    style.autoSize = false;
    style.fontSize = 33;
    EXPECT_EQ(layout.FitFontSize("anything", style, box), 33);
}

TEST_F(TextLayoutTest, RichTextSetsColourAndSizePerRun) {
    TextStyle style;
    style.color = Color::Hex(0x000000);
    TextBlock block = layout.Layout("a <color=#FF0000>red</color> <size=60>BIG</size>", style, 30, 0);
    // The runs are "a ", "red", " " and "BIG". The space after the closing tag is back in the
    // style's colour, so it joins neither neighbour.
    ASSERT_EQ(block.runs.size(), 4u);
    EXPECT_EQ(block.runs[1].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(block.runs[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(block.runs[3].size, 60);
    EXPECT_GT(block.runs[3].height, block.runs[0].height);
    // Baselines line up: the small run sits lower by the difference in ascent.
    EXPECT_GT(block.runs[0].y, block.runs[3].y);
    style.richText = false;
    // With richText off the tags are ordinary letters and come through unchanged.
    EXPECT_EQ(Joined(layout.Layout("<b>x</b>", style, 30, 0)), "<b>x</b>");
}
