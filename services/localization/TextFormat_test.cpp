// Formats of table texts: the number forms the texts use, braces, and every malformed form answered
// with none instead of a crash.
#include "services/localization/TextFormat.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Quenzibo {
namespace {

// Several rows pin edge cases: 44.5 a tie that rounds up, -0.4 a minus sign dropped with the
// rounding, "{0:f}" a lower-case letter with its default decimals, and "{1}{0}{1}" arguments used
// out of order and twice.
TEST(TextFormat, FormatsNumbersAndTexts) {
    const struct {
        const char* format;
        std::vector<TextFormat::Arg> args;
        const char* out;
    } cases[] = {
        {"Loading... {0:0}%", {45.4}, "Loading... 45%"},
        {"{0:0} %", {44.5}, "45 %"},
        {"{0:0}", {-0.4}, "0"},
        {"{0:0.0}", {3.14159}, "3.1"},
        {"{0:00}", {7.0}, "07"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.0#}", {2.0}, "2.0"},
        {"{0:0.0#}", {2.346}, "2.35"},
        {"{0:#,##0}", {1234567.0}, "1,234,567"},
        {"{0:F2}", {2.0}, "2.00"},
        {"{0:f}", {2.0}, "2.00"},
        {"{0:N1}", {12345.67}, "12,345.7"},
        {"{0:D3}", {7.0}, "007"},
        {"{0}", {0.25}, "0.25"},
        {"{0} and {1}", {std::string("cats"), 2.0}, "cats and 2"},
        {"{1}{0}{1}", {std::string("a"), std::string("b")}, "bab"},
        {"{{0}} is {0}", {1.0}, "{0} is 1"},
        {"no placeholders", {}, "no placeholders"},
    };
    // A refused format returns none, which differs from every expected text, so it fails the row
    // and prints its format.
    for (const auto& c : cases) EXPECT_EQ(TextFormat::TryFormat(c.format, c.args), c.out) << c.format;
}

TEST(TextFormat, MalformedFormatsGiveNoneWithTheReason) {
    const struct {
        const char* format;
        const char* why;
    } cases[] = {
        {"{0", "without its '}'"},           {"50}%", "without its '{'"},
        {"{1}", "asks for argument 1 of 1"}, {"{}", "no argument number"},
        {"{x}", "no argument number"},       {"{-1}", "no argument number"},
        {"{0:P0}", "not a number format"},   {"{0:F99}", "not a number format"},
    };
    // With a single argument, {1} is the first index out of range. The argument is a number
    // because a text would skip the number format check that the last two rows need.
    const std::vector<TextFormat::Arg> one = {1.0};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(TextFormat::TryFormat(c.format, one, &error), std::nullopt) << c.format;
        // Only part of the message is compared, so positions and quoted placeholders may vary.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.format << ": " << error;
    }
}

}  // namespace
}  // namespace Quenzibo
