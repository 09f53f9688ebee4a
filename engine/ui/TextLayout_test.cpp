/*
 * Pins down markup parsing, wrapping, truncation and best fit with hand-computed pixel numbers,
 * then checks that installed metrics take effect. The layout tests call TextLayout's static
 * functions directly and count on the default metrics, so a test that swaps them must put them
 * back. The last test goes through a Text component in a harness scene instead.
 */
#include "engine/ui/TextLayout.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {
// With the stand-in metrics a character is half the size wide and a line 1.2 times the size high.
TextSettings Plain(const std::string& text, int size = 10) {
    TextSettings s;
    s.text = text;
    s.style.size = size;
    return s;
}

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> out;
    for (auto& line : block.lines) {
        std::string joined;
        for (auto& run : line.runs) joined += run.text;
        out.push_back(joined);
    }
    return out;
}
using Strings = std::vector<std::string>;
}  // namespace

TEST(TextLayoutTest, RichTextTagsStyleSpansAndUnknownOrUnmatchedTagsStayText) {
    TextStyle base{Color::White(), 10};
    auto spans = TextLayout::Parse("Hi <b>big</b> <color=#ff000080>red</color><size=30>x</size> <nope></i>",
                                   true, base);
    // The single space between the bold and the coloured part is a span of its own, at index 2.
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, "Hi ");
    EXPECT_TRUE(spans[1].style.bold);
    EXPECT_EQ(spans[1].text, "big");
    EXPECT_EQ(spans[3].style.color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(spans[4].style.size, 30);
    // An unknown tag and a closing tag with nothing open don't end the span, so both stay joined
    // to the space before them.
    EXPECT_EQ(spans[5].text, " <nope></i>");
    EXPECT_EQ(spans[5].style, base);

    auto named = TextLayout::Parse("<color=orange><i>o</i></color>", true, base);
    // No text stands between the two opening tags, so no empty span appears for the outer one.
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(named[0].style.italic);
    EXPECT_EQ(named[0].style.color, Color::Hex(0xffa500));

    auto literal = TextLayout::Parse("<b>x</b>", false, base);
    ASSERT_EQ(literal.size(), 1u);
    EXPECT_EQ(literal[0].text, "<b>x</b>");
}

TEST(TextLayoutTest, WordsWrapAtTheWidthAndOverlongWordsBreakByCharacter) {
    // At size 10 a character is 5 px wide, so "aaaa bbbb" takes 45 px: it shares a line at width
    // 45 and splits at 44. The accented letters are two bytes each but count as one character, so
    // two of them fit in 10 px.
    struct Case {
        const char* text;
        float width;
        Strings lines;
    } cases[] = {
        {"aaaa bbbb cccc", 45, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 44, {"aaaa", "bbbb", "cccc"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"  indented", 100, {"  indented"}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 10, {"\xc3\xa9\xc3\xa9", "\xc3\xa9"}},  // never splits a character
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(TextLayout::Layout(Plain(c.text), c.width, 1000)), c.lines);
    }
    TextSettings overflow = Plain("aaaa bbbb cccc");
    overflow.wrap = false;
    TextBlock one = TextLayout::Layout(overflow, 10, 1000);
    EXPECT_EQ(Lines(one), (Strings{"aaaa bbbb cccc"}));
    // 14 characters of 5 px, well past the width of 10 that wrapping would have kept to.
    EXPECT_FLOAT_EQ(one.size.x, 70);
}

TEST(TextLayoutTest, LinesThatDoNotFitAreDroppedUnlessVerticalOverflowIsAllowed) {
    TextSettings s = Plain("a\nb\nc");
    s.lineSpacing = 1.5f;  // 18 px lines
    // Two lines end at 36, inside 40; the third would end at 54.
    EXPECT_EQ(TextLayout::Layout(s, 100, 40).lines.size(), 2u);
    s.truncate = false;
    TextBlock all = TextLayout::Layout(s, 100, 40);
    ASSERT_EQ(all.lines.size(), 3u);
    EXPECT_FLOAT_EQ(all.lines[2].top, 36);
    EXPECT_FLOAT_EQ(all.size.y, 54);
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithoutBreakingWords) {
    // At size 16 "Hello" is exactly 40 px wide; 17 would need 42.5 and split the word. For "Hello
    // world" at size 40, two lines of 48 px make 96, within the 100 allowed.
    struct Case {
        const char* text;
        Vec2 box;
        int size;
    } cases[] = {{"Hello", {100, 30}, 25},         // limited by the height (1.2 × size ≤ 30)
                 {"Hello", {40, 100}, 16},         // by the width (2.5 × size ≤ 40)
                 {"Hello world", {100, 100}, 40},  // two lines of 100 px at the top of the range
                 {"Hello", {1, 1}, 10}};           // nothing fits: the smallest size
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::BestFitSize(Plain(c.text), c.box.x, c.box.y, 10, 40), c.size);
    }
}

TEST(TextLayoutTest, TheRenderersMetricsReplaceTheStandIn) {
    // Taken as a copy, since SetMetrics overwrites the object this reference points to.
    auto saved = TextLayout::metrics();
    TextLayout::SetMetrics({[](const std::string& font, std::string_view text, const TextStyle&) {
                                return static_cast<float>(text.size() * (font == "Wide" ? 10 : 1));
                            },
                            [](const std::string&, int size) { return static_cast<float>(size); }});
    TextSettings s = Plain("abc def");
    s.font = "Wide";
    // At 10 px a character each word is 30 wide and the whole text 70, so a width of 40 forces two
    // lines.
    EXPECT_EQ(Lines(TextLayout::Layout(s, 40, 100)), (Strings{"abc", "def"}));
    EXPECT_FLOAT_EQ(TextLayout::Layout(s, 40, 100).size.y, 20);
    TextLayout::SetMetrics({});  // incomplete metrics are refused
    EXPECT_FLOAT_EQ(TextLayout::Layout(s, 400, 100).size.x, 70);
    // The checks above are non-fatal, so this restore still runs when one of them fails.
    TextLayout::SetMetrics(saved);
}

TEST(TextTest, BestFitAndAlignmentPlaceTheBlockInTheRectangle) {
    test::Harness h;
    Screen::SetSize(800, 600);
    GameObject* go = test::MakeRect("Label", test::MakeCanvas(), {0, 0, 100, 30}, false);
    auto* text = go->AddComponent<Text>();
    text->text = "Hello";
    text->resizeTextForBestFit = true;
    text->alignment = TextAnchor::MiddleCenter;
    TextBlock block = text->Layout();
    // 25 × 1.2 fills the 30 px height, and five characters of 12.5 px make the 62.5 below.
    EXPECT_EQ(block.fontSize, 25);
    EXPECT_FLOAT_EQ(block.size.x, 62.5f);
    EXPECT_FLOAT_EQ(block.size.y, 30);
    text->fontSize = 10;
    text->resizeTextForBestFit = false;
    block = text->Layout();
    EXPECT_EQ(text->BlockOrigin(block), (Vec2{0, 30 - 9}));  // (30 - 12) / 2 down from the top
    EXPECT_FLOAT_EQ(text->preferredWidth(), 25);
}
