// Line and field splitting of the text tables: every line break form, quoted commas, and quotes
// trimmed only from the ends of a field.
#include "services/localization/CSVReader.hpp"

#include <gtest/gtest.h>

namespace Quenzibo::Texts {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Goes through Read, so line and field splitting are checked together. The unbalanced case shows
// the quote count at its edge: in a,"b,c the first comma has one quote ahead and stays, the second
// has none and splits. The quote left inside the first field survives because trimming reaches
// only the ends.
TEST(CSVReader, SplitsLinesAndFieldsByTheTableRules) {
    const struct {
        const char* what;
        std::string text;
        // The outer list holds lines and the inner one fields, so {{""}} is one line with one
        // empty field, not an empty result.
        Rows rows;
    } cases[] = {
        {"plain fields", "a,b,c", {{"a", "b", "c"}}},
        {"empty and trailing fields", "a,,b,", {{"a", "", "b", ""}}},
        {"spaces stay", " a , b ", {{" a ", " b "}}},
        {"quoted comma", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"doubled quote inside stays", "\"x \"\"y\"\" z\",w", {{"x \"\"y\"\" z", "w"}}},
        {"every end quote goes", "\"\"\"q\"\"\",\"\"", {{"q", ""}}},
        {"unbalanced quote keeps later commas", "a,\"b,c", {{"a,\"b", "c"}}},
        {"backslash n is two characters", "one\\ntwo", {{"one\\ntwo"}}},
        {"LF", "a\nb", {{"a"}, {"b"}}},
        {"CR LF is one break", "a\r\nb", {{"a"}, {"b"}}},
        {"LF CR is one break", "a\n\rb", {{"a"}, {"b"}}},
        {"CR", "a\rb", {{"a"}, {"b"}}},
        {"CR LF CR LF is two breaks", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"LF CR LF is two breaks", "\n\r\n", {{""}, {""}, {""}}},
        {"a final break ends with an empty line", "a\n", {{"a"}, {""}}},
        {"an empty text is one empty line", "", {{""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::Read(c.text), c.rows) << c.what;
}

}  // namespace
}  // namespace Quenzibo::Texts
