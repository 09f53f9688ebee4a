/*
 * Lays text out in stages: Parse cuts the markup into styled spans, Tokenise regroups them into
 * words, single spaces and newlines, and LineBuilder packs those into lines. LayoutFull runs the
 * chain and also reports the untruncated height and whether a word was split, which BestFitSize
 * needs for its search and Layout drops. Measurements come from one process-wide Metrics object,
 * so replacing it through SetMetrics affects later layouts for all callers.
 */
#include "engine/ui/TextLayout.hpp"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

// Counts the bytes that aren't UTF-8 continuation bytes (10xxxxxx), so the two bytes of é count
// once.
int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Length of the UTF-8 sequence starting at s[i] (1 for a broken one, never past the end).
std::size_t CodePointLength(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Built on first use, so it is ready even during static initialisation. The returned reference is
// writable: SetMetrics assigns through it.
TextLayout::Metrics& M() {
    static TextLayout::Metrics metrics{[](const std::string&, std::string_view text, const TextStyle& style) {
                                           return 0.5f * style.size * CodePoints(text);
                                       },
                                       [](const std::string&, int size) { return 1.2f * size; }};
    return metrics;
}

bool ParseColor(std::string_view v, Color& out) {
    static const std::map<std::string_view, unsigned> names = {
        {"black", 0x000000}, {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00},  {"orange", 0xffa500}, {"purple", 0x800080},
        {"cyan", 0x00ffff},  {"magenta", 0xff00ff}, {"grey", 0x808080},   {"gray", 0x808080}};
    if (auto it = names.find(v); it != names.end()) {
        out = Color::Hex(it->second);
        return true;
    }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    std::string digits(v.substr(1));
    char* end = nullptr;
    unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    // strtoul stops at the first character it can't use, so anything left over rejects the colour
    // before out is written.
    if (*end != '\0') return false;
    // For #ff000080, shifting out the low byte leaves the colour 0xff0000, and the low byte 0x80
    // gives alpha 128/255. With six digits the whole value is the colour.
    out = digits.size() == 6 ? Color::Hex(static_cast<unsigned>(value))
                             : Color::Hex(static_cast<unsigned>(value >> 8), (value & 0xff) / 255.0f);
    return true;
}

// Applies an opening tag to `style`; false when it is not one we know (it is then shown as text).
bool ApplyTag(std::string_view name, std::string_view value, bool hasValue, TextStyle& style) {
    if (name == "b" && !hasValue) return style.bold = true;
    if (name == "i" && !hasValue) return style.italic = true;
    if (name == "color" && hasValue) return ParseColor(value, style.color);
    if (name == "size" && hasValue) {
        std::string digits(value);
        char* end = nullptr;
        long size = std::strtol(digits.c_str(), &end, 10);
        // Sizes from 1 to 1000 are accepted; a refused one leaves style as it was.
        if (digits.empty() || *end != '\0' || size <= 0 || size > 1000) return false;
        style.size = static_cast<int>(size);
        return true;
    }
    return false;
}

struct Piece {
    std::string text;
    TextStyle style;
};

// A word holds several pieces when its style changes midway, for instance with one bold letter,
// and is still measured and wrapped as a unit.
struct Token {
    enum Kind { Word, Space, Newline } kind;
    std::vector<Piece> pieces;
    float width = 0;
};

float Width(const std::string& font, const Piece& p) {
    return M().width(font, p.text, p.style);
}

std::vector<Token> Tokenise(const std::vector<TextLayout::Span>& spans, const std::string& font) {
    std::vector<Token> tokens;
    for (auto& span : spans) {
        std::size_t i = 0;
        while (i < span.text.size()) {
            char c = span.text[i];
            if (c == '\n' || c == ' ') {
                Token t{c == '\n' ? Token::Newline : Token::Space, {{std::string(1, c), span.style}}};
                t.width = t.kind == Token::Space ? Width(font, t.pieces[0]) : 0;
                tokens.push_back(std::move(t));
                ++i;
                continue;
            }
            std::size_t end = span.text.find_first_of(" \n", i);
            Piece piece{span.text.substr(i, end == std::string::npos ? std::string::npos : end - i),
                        span.style};
            if (tokens.empty() || tokens.back().kind != Token::Word) tokens.push_back({Token::Word, {}});
            tokens.back().width += Width(font, piece);
            tokens.back().pieces.push_back(std::move(piece));
            i = end == std::string::npos ? span.text.size() : end;
        }
    }
    return tokens;
}

// fullHeight counts the lines that truncation drops, so a size that loses lines can be told from
// one that fits.
struct Result {
    TextBlock block;
    float fullHeight = 0;
    bool brokeWord = false;
};

// Takes tokens in text order through Add, then Done once, which moves the result out. Spaces wait
// in pending_ until a word follows, so those at a wrap or at the end of a line vanish. Holds the
// settings by reference, so they must outlive the builder.
class LineBuilder {
  public:
    LineBuilder(const TextSettings& s, float maxWidth) : s_(s), maxWidth_(maxWidth) {}

    void Add(const Token& t) {
        switch (t.kind) {
            case Token::Newline:
                Finish();
                keepSpaces_ = true;
                return;
            case Token::Space:
                pending_.push_back(t.pieces[0]);
                pendingWidth_ += t.width;
                return;
            case Token::Word:
                break;
        }
        bool empty = line_.runs.empty();
        // At 5 px a character, "aaaa bbbb" needs 20 + 5 + 20 = 45, which still fits a width of 45
        // but wraps at 44.
        if (s_.wrap && !empty && width_ + pendingWidth_ + t.width > maxWidth_) {
            Finish();
            empty = true;
        }
        if (!empty || keepSpaces_)
            for (auto& p : pending_) Append(p);
        pending_.clear();
        pendingWidth_ = 0;
        if (s_.wrap && line_.runs.empty() && t.width > maxWidth_) {
            BreakWord(t);
        } else {
            for (auto& p : t.pieces) Append(p);
        }
        keepSpaces_ = false;
    }

    Result Done(float maxHeight) {
        if (!line_.runs.empty() || (keepSpaces_ && !result_.block.lines.empty()))
            Finish();  // "a\n" ends on an empty line
        Result r = std::move(result_);
        float top = 0;
        std::vector<TextLine> kept;
        for (auto& line : r.block.lines) {
            line.top = top;
            top += line.height;
            // Judged by the line's bottom edge; the 0.01 absorbs rounding when the lines exactly
            // fill the height.
            if (!s_.truncate || top <= maxHeight + 0.01f) kept.push_back(std::move(line));
        }
        r.fullHeight = top;
        r.block.lines = std::move(kept);
        for (auto& line : r.block.lines) {
            r.block.size.x = std::max(r.block.size.x, line.width);
            r.block.size.y = line.top + line.height;
        }
        r.block.fontSize = s_.style.size;
        return r;
    }

  private:
    void Append(const Piece& p) {
        float w = Width(s_.font, p);
        if (!line_.runs.empty() && line_.runs.back().style == p.style) {
            line_.runs.back().text += p.text;
        } else {
            line_.runs.push_back({p.text, p.style});
        }
        width_ += w;
    }

    void BreakWord(const Token& t) {
        result_.brokeWord = true;
        for (auto& p : t.pieces)
            for (std::size_t i = 0; i < p.text.size();) {
                std::size_t n = CodePointLength(p.text, i);
                Piece cp{p.text.substr(i, n), p.style};
                // The empty check lets a line take at least one character even if that is wider
                // than maxWidth, so no blank lines appear. At 5 px each, ten letters in 20 px
                // become lines of 4, 4 and 2.
                if (!line_.runs.empty() && width_ + Width(s_.font, cp) > maxWidth_) Finish();
                Append(cp);
                i += n;
            }
    }

    // Closes the current line, even an empty one, which gets the base style's line height.
    // Otherwise the tallest run sets the height; lineSpacing then multiplies it. The line's top is
    // left for Done to fill in.
    void Finish() {
        float x = 0, height = 0;
        for (auto& run : line_.runs) {
            run.x = x;
            run.width = M().width(s_.font, run.text, run.style);
            x += run.width;
            height = std::max(height, M().lineHeight(s_.font, run.style.size));
        }
        line_.width = x;
        line_.height =
            (line_.runs.empty() ? M().lineHeight(s_.font, s_.style.size) : height) * s_.lineSpacing;
        result_.block.lines.push_back(std::move(line_));
        line_ = {};
        width_ = 0;
        pending_.clear();
        pendingWidth_ = 0;
    }

    const TextSettings& s_;
    float maxWidth_;
    Result result_;
    TextLine line_;
    float width_ = 0;
    std::vector<Piece> pending_;
    float pendingWidth_ = 0;
    bool keepSpaces_ = true;  // spaces at the start of the text or after a newline are kept
};

Result LayoutFull(const TextSettings& s, float maxWidth, float maxHeight) {
    LineBuilder builder(s, maxWidth);
    for (auto& t : Tokenise(TextLayout::Parse(s.text, s.richText, s.style), s.font)) builder.Add(t);
    return builder.Done(maxHeight);
}

}  // namespace

void TextLayout::SetMetrics(Metrics metrics) {
    // Both functions are needed; an incomplete set keeps the current metrics.
    if (metrics.width && metrics.lineHeight) M() = std::move(metrics);
}

const TextLayout::Metrics& TextLayout::metrics() {
    return M();
}

std::vector<TextLayout::Span> TextLayout::Parse(const std::string& text, bool richText,
                                                const TextStyle& base) {
    std::vector<Span> spans;
    // The base style stays at the bottom, so styles has one entry more than open, and back() is
    // valid even with no tag open.
    std::vector<TextStyle> styles{base};
    std::vector<std::string> open;
    std::string buffer;
    auto flush = [&] {
        if (!buffer.empty()) spans.push_back({std::move(buffer), styles.back()});
        buffer.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t close = richText && text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close != std::string::npos) {
            std::string_view tag(text.data() + i + 1, close - i - 1);
            if (!tag.empty() && tag[0] == '/') {
                // Tags must close in order: only the innermost one can be closed here, and a
                // mismatched closing tag stays in the text.
                if (!open.empty() && open.back() == tag.substr(1)) {
                    flush();
                    open.pop_back();
                    styles.pop_back();
                    i = close + 1;
                    continue;
                }
            } else {
                auto eq = tag.find('=');
                std::string_view name = tag.substr(0, eq);
                std::string_view value =
                    eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
                // Works on a copy, so a refused tag can't disturb the current style.
                TextStyle next = styles.back();
                if (ApplyTag(name, value, eq != std::string_view::npos, next)) {
                    // The text before the tag has to go out under the old style first.
                    flush();
                    open.emplace_back(name);
                    styles.push_back(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies one character at a time, so after the opening bracket of a refused tag the scan
        // can still find a valid tag starting just behind it.
        buffer += text[i++];
    }
    flush();
    return spans;
}

TextBlock TextLayout::Layout(const TextSettings& s, float maxWidth, float maxHeight) {
    return LayoutFull(s, maxWidth, maxHeight).block;
}

int TextLayout::BestFitSize(TextSettings s, float maxWidth, float maxHeight, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    auto fits = [&](int size) {
        s.style.size = size;
        Result r = LayoutFull(s, maxWidth, maxHeight);
        return !r.brokeWord && r.fullHeight <= maxHeight + 0.01f && r.block.size.x <= maxWidth + 0.01f;
    };
    int lo = minSize, hi = maxSize;
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounds up so that lo = mid makes progress: with 24 and 25 left it tries 25, where
        // rounding down would try 24 forever. The halving relies on larger sizes failing once a
        // smaller one has failed.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace engine
