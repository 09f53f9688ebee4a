/*
 * Runs a table of labels through RichText::Parse and compares the complete span lists, so text,
 * style, order and number of spans must all match. The table mixes valid and nested tags with
 * malformed, unopened, unclosed and crossed ones.
 */
#include "engine/render/RichText.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
TextSpan Span(std::string text, std::optional<Color> color = {}, int size = 0, bool bold = false,
              bool italic = false) {
    // Filled by position, so the arguments must follow the order of TextSpan's fields.
    return {std::move(text), color, size, bold, italic};
}
}  // namespace

TEST(RichText, TagsSplitTextIntoStyledSpans) {
    struct Case {
        const char* input;
        std::vector<TextSpan> spans;
    };
    const Color red = Color::Hex(0xFF0000);
    // Colours are compared exactly, hence 128 / 255 for the alpha byte 80. In the crossed case "!"
    // stays bold, since the refused </b> never closed the tag.
    const Case cases[] = {
        {"plain", {Span("plain")}},
        {"a <b>bold</b> word", {Span("a "), Span("bold", {}, 0, true), Span(" word")}},
        {"<color=#FF0000>red</color>!", {Span("red", red), Span("!")}},
        {"<size=50>big <i>and</i></size> small",
         {Span("big ", {}, 50), Span("and", {}, 50, false, true), Span(" small")}},
        {"<color=#00FF0080>half</color>", {Span("half", Color::Hex(0x00FF00, 128 / 255.0f))}},
        // Anything that is not a well-formed tag stays as text.
        {"1 < 2 > 0", {Span("1 < 2 > 0")}},
        {"<color=yellow>x</color>", {Span("x", Color::Hex(0xFFFF00))}},
        {"<color=reddish>x</color>", {Span("<color=reddish>x</color>")}},
        {"<size=0>x", {Span("<size=0>x")}},
        {"no </b> opener", {Span("no </b> opener")}},
        {"<b>open to the end", {Span("open to the end", {}, 0, true)}},
        {"<b><i>x</b></i>!",
         {Span("x</b>", {}, 0, true, true), Span("!", {}, 0, true)}},  // crossed: </b> is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RichText::Parse(c.input), c.spans);
    }
}
