// One pass per line: counting the quotes still ahead tells whether a comma sits inside a quoted stretch,
// which is what the "comma followed by an even number of quotes" rule means.
#include "services/localization/CSVReader.hpp"

#include <algorithm>

namespace Quenzibo::Texts {

// The views point into the characters of `text` and hold no copy, so they must not outlive them.
std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0, at = 0;
    while (at < text.size()) {
        std::size_t breakLength = 0;
        for (std::string_view separator : LINE_SPLIT_RE)
            if (text.substr(at, separator.size()) == separator) {
                breakLength = separator.size();
                break;
            }
        if (breakLength == 0) {
            ++at;
            continue;
        }
        lines.push_back(text.substr(start, at - start));
        // Skips the whole break at once: in "\n\r\n" the first break takes two characters and the
        // second takes one, which gives three empty lines.
        at += breakLength;
        start = at;
    }
    // `start` is at most the size of the text, where substr gives an empty view, so the result has
    // at least one line.
    lines.push_back(text.substr(start));
    return lines;
}

namespace {
std::string Trim(std::string_view field) {
    const std::size_t first = field.find_first_not_of(CSVReader::TRIM_CHARS);
    // An empty field, or one made of quotes alone, has nothing to keep.
    if (first == std::string_view::npos) return {};
    const std::size_t last = field.find_last_not_of(CSVReader::TRIM_CHARS);
    return std::string(field.substr(first, last - first + 1));
}
}  // namespace

std::vector<std::string> CSVReader::SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t quotesAhead = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // Lowered as each quote is passed, so it counts only those after `i`. In a,"b,c",d the
            // commas have 2, 1 and 0 quotes ahead: the first and last split, the middle one stays.
            --quotesAhead;
        } else if (line[i] == ',' && quotesAhead % 2 == 0) {
            fields.push_back(Trim(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    // No comma closes the last field, so it is added here; an empty line gives one empty field.
    fields.push_back(Trim(line.substr(start)));
    return fields;
}

std::vector<std::vector<std::string>> CSVReader::Read(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (std::string_view line : SplitLines(text)) rows.push_back(SplitFields(line));
    return rows;
}

}  // namespace Quenzibo::Texts
