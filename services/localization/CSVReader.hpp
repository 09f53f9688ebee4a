// Splits a CSV text resource into lines and fields by the text tables' own rules: every line counts
// (empty ones too), a comma splits only outside double quotes, and quotes are trimmed from the ends of
// each field and nowhere else.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Quenzibo::Texts {

class CSVReader {
  public:
    // The line separators, tried in this order at every position, so CR LF and LF CR are one break.
    static constexpr std::string_view LINE_SPLIT_RE[] = {"\r\n", "\n\r", "\n", "\r"};
    static constexpr char TRIM_CHARS = '"';

    // Every line of `text`; a text that ends with a break ends with an empty line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // The fields of one line: it splits at each comma followed by an even number of double quotes up
    // to the end of the line (SPLIT_RE), then trims TRIM_CHARS from both ends of every field.
    static std::vector<std::string> SplitFields(std::string_view line);
    // Every line split into its fields.
    static std::vector<std::vector<std::string>> Read(std::string_view text);
};

}  // namespace Quenzibo::Texts
