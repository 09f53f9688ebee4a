/*
 * Turns a marked-up label into a flat list of styled spans in one pass from left to right. Parse
 * gathers characters under a current style; a valid opening tag saves that style on a stack and
 * switches to a changed copy, and the matching closing tag brings the saved one back. Whatever the
 * helpers refuse is copied to the output as ordinary text, so no input makes parsing fail.
 */
#include "engine/render/RichText.hpp"

#include <charconv>
#include <cstdint>

#include "engine/render/Color32.hpp"

namespace engine {
namespace {

enum class Tag { Bold, Italic, Color, Size };

struct Open {
    Tag tag;
    TextSpan style;  // the style before the tag opened
};

// Matching is exact and case-sensitive: "B" or "b " is not a tag and so ends up as text.
std::optional<Tag> TagNamed(std::string_view name) {
    if (name == "b") return Tag::Bold;
    if (name == "i") return Tag::Italic;
    if (name == "color") return Tag::Color;
    if (name == "size") return Tag::Size;
    return std::nullopt;
}

// A colour tag's value: "#RRGGBB", "#RRGGBBAA" or one of the rich-text colour names.
std::optional<Color> TagColor(std::string_view value) {
    struct Named {
        std::string_view name;
        std::uint32_t rgb;
    };
    static constexpr Named kNames[] = {
        {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
        {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
        {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
        {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
        {"pink", 0xFFC0CB},   {"purple", 0x800080},    {"red", 0xFF0000},     {"silver", 0xC0C0C0},
        {"teal", 0x008080},   {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
    };
    // Names are tried first, and a value that matches none goes on to the hex parser, which
    // decides whether it is a colour at all.
    for (const auto& named : kNames)
        if (named.name == value) return Color::Hex(named.rgb);
    return ParseHexColor(value);
}

// Applies an opening tag `name[=value]` to `style`; false when it is not one we understand.
bool ApplyTag(std::string_view body, TextSpan& style, Tag& tag) {
    auto eq = body.find('=');
    auto name = body.substr(0, eq);
    auto value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    auto known = TagNamed(name);
    if (!known) return false;
    tag = *known;
    switch (tag) {
        case Tag::Bold:
            style.bold = true;
            // Bold and italic take no value, so <b=1> is refused and stays text.
            return value.empty();
        case Tag::Italic:
            style.italic = true;
            return value.empty();
        case Tag::Color: {
            auto color = TagColor(value);
            style.color = color;
            return color.has_value();
        }
        case Tag::Size: {
            int size = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            style.size = size;
            // The number must use up the whole value: "12px" stops at the p and is refused. Zero,
            // negative, empty and overflowing values are refused too, which keeps zero free to
            // mean the label's own size.
            return ec == std::errc{} && end == value.data() + value.size() && size > 0;
        }
    }
    return false;
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<Open> open;
    TextSpan current;
    // Emits the gathered text and keeps the style. Empty text is skipped, so <b></b> yields no
    // span.
    auto flush = [&] {
        if (current.text.empty()) return;
        spans.push_back(current);
        current.text.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            std::string_view body = text.substr(i + 1, close - i - 1);
            if (!body.empty() && body.front() == '/') {
                auto tag = TagNamed(body.substr(1));
                // Only the innermost open tag can be closed. Any other closing tag falls through
                // to the plain text below and leaves the stack as it is.
                if (tag && !open.empty() && open.back().tag == *tag) {
                    flush();
                    current = open.back().style;
                    open.pop_back();
                    i = close + 1;
                    continue;
                }
            } else {
                TextSpan styled = current;
                styled.text.clear();
                Tag tag{};
                if (ApplyTag(body, styled, tag)) {
                    // Flushing must come before the push: it empties current.text, so the saved
                    // style carries no text that would appear again when the tag closes.
                    flush();
                    open.push_back({tag, current});
                    current = std::move(styled);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes a single character, not the whole refused tag, so scanning resumes right behind
        // the '<'. In "<<b>" the first '<' becomes text and <b> still opens.
        current.text += text[i++];
    }
    // Tags still open at the end need no closing; their style simply applies to the last span.
    flush();
    return spans;
}

}  // namespace engine
