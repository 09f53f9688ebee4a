/*
 * Turns a text into positioned runs. Split cuts it into words, spaces and breaks and measures
 * them; Layout hands these out to lines, joins neighbours of one look into runs, stands the runs
 * on a common baseline and last shifts each line for its alignment, once the widest line is known.
 * FitFontSize repeats that whole layout for each size it tries. Lines refer to the pieces by
 * pointer, so the vector from Split must not change while Layout works.
 */
#include "engine/render/TextLayout.hpp"

#include <cmath>

#include "engine/render/RichText.hpp"

namespace engine {

// The smallest piece that line breaking handles. Adjacent Word atoms belong to one word whose look
// changes midway, as when a colour starts inside it. A Break keeps width 0.
struct TextLayout::Atom {
    enum Kind { Word, Space, Break } kind;
    std::string text;
    FontFace face;
    int size;
    Color32 color;
    int width = 0;
    bool SameLook(const Atom& o) const { return face == o.face && size == o.size && color == o.color; }
};

namespace {

// One code point from UTF-8; U+FFFD for a broken sequence (consuming one byte).
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    // Plain char may be signed, which would make the shifts below go wrong for bytes from 0x80 up.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    // The lead byte tells how many bytes follow: 0xE2 >> 4 is 14, so 2. A stray continuation byte
    // such as 0x80 matches no pattern and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For E2
    // 82 AC that is 2, then 0x82, then 0x20AC, the euro sign.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // Stepping over just the lead byte saves what follows: C3 41 reads as U+FFFD and then "A".
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

struct LineMetrics {
    int ascent = 0, descent = 0;
};

}  // namespace

std::vector<TextLayout::Atom> TextLayout::Split(std::string_view text, const TextStyle& style, int fontSize) {
    std::vector<TextSpan> spans;
    if (style.richText)
        spans = RichText::Parse(text);
    else
        spans.emplace_back().text = text;
    std::vector<Atom> atoms;
    for (const TextSpan& span : spans) {
        int size = std::clamp(span.size > 0 ? span.size : fontSize, 1, Fonts::kMaxSize);
        Color32 color = Color32::From(span.color.value_or(style.color));
        for (std::size_t i = 0; i < span.text.size();) {
            std::size_t start = i;
            char32_t cp = NextCodepoint(span.text, i);
            // Dropped, so "\r\n" is a single break.
            if (cp == '\r') continue;
            auto kind = cp == '\n' ? Atom::Break : (cp == ' ' || cp == '\t') ? Atom::Space : Atom::Word;
            // A tab becomes one space, and a broken byte the UTF-8 form of U+FFFD, so that the
            // fonts are handed valid text.
            std::string_view piece = kind == Atom::Space ? " "
                                     : cp == 0xFFFD      ? "\xEF\xBF\xBD"
                                                    : std::string_view(span.text).substr(start, i - start);
            Atom next{kind, "", FontFace::Main, size, color};
            // Fetched anew each time round because push_back may move the atoms.
            Atom* last = atoms.empty() ? nullptr : &atoms.back();
            if (next.kind == Atom::Word) {
                // A character that extends the one before joins its atom whatever its own span
                // says, taking that look and face, so the two are never split.
                if (last && last->kind == Atom::Word && Fonts::ExtendsPrevious(cp)) {
                    last->text += piece;
                    continue;
                }
                next.face = fonts_.FaceFor(cp);
            }
            // Breaks are not merged, since each one starts a line.
            if (last && next.kind != Atom::Break && last->kind == next.kind && last->SameLook(next)) {
                last->text += piece;
                continue;
            }
            next.text = piece;
            atoms.push_back(std::move(next));
        }
    }
    // Measured once the pieces are complete, because a text's width need not be the sum of its
    // letters' widths.
    for (Atom& a : atoms)
        if (a.kind != Atom::Break) a.width = RunWidth(a.face, a.size, a.text);
    return atoms;
}

// Emoji widths are scaled to the main face's height: 136 wide, with heights 38 and 128, gives
// 40.375, so 40. If either font is missing the run takes no room.
int TextLayout::RunWidth(FontFace face, int size, const std::string& text) {
    int width = fonts_.Width(face, size, text);
    if (face != FontFace::Emoji) return width;
    TTF_Font* main = fonts_.Get(FontFace::Main, size);
    TTF_Font* emoji = fonts_.Get(FontFace::Emoji, size);
    if (!main || !emoji) return 0;
    return static_cast<int>(
        std::lround(static_cast<float>(width) * TTF_FontHeight(main) / TTF_FontHeight(emoji)));
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, int fontSize, float wrapWidth) {
    std::vector<Atom> atoms = Split(text, style, fontSize);
    // Greedy breaking: a word moves to a new line when it would pass the width; spaces where a line
    // wraps are dropped, spaces that open a paragraph are kept.
    std::vector<std::vector<const Atom*>> lines(1);
    int lineWidth = 0;
    // A space waits here until the next word is placed: it goes in front of a word that stays on
    // the line and is dropped when the word wraps. One at the end of a line or of the text adds no
    // width.
    const Atom* pendingSpace = nullptr;
    bool wrapped = false;
    for (std::size_t i = 0; i < atoms.size();) {
        const Atom& a = atoms[i];
        if (a.kind != Atom::Word) {
            if (a.kind == Atom::Break) {
                lines.emplace_back();
                lineWidth = 0;
                wrapped = false;
                pendingSpace = nullptr;
            } else if (!(wrapped && lines.back().empty())) {
                pendingSpace = &a;
            }
            ++i;
            continue;
        }
        // Gathers all atoms up to the next space or break, so a word in two colours moves as one.
        std::size_t end = i;
        int wordWidth = 0;
        for (; end < atoms.size() && atoms[end].kind == Atom::Word; ++end) wordWidth += atoms[end].width;
        int spaceWidth = pendingSpace ? pendingSpace->width : 0;
        // With a width of 100, a line of 60 and a space of 8, a word of 30 fits at 98 and one of
        // 33 wraps at 101. A word too wide for any line stays on an empty one and sticks out,
        // instead of leaving a blank line above it.
        if (wrapWidth > 0 && !lines.back().empty() && lineWidth + spaceWidth + wordWidth > wrapWidth) {
            lines.emplace_back();
            lineWidth = 0;
            wrapped = true;
        } else if (pendingSpace) {
            lines.back().push_back(pendingSpace);
            lineWidth += spaceWidth;
        }
        pendingSpace = nullptr;
        for (; i < end; ++i) lines.back().push_back(&atoms[i]);
        lineWidth += wordWidth;
    }

    TextBlock block;
    block.fontSize = fontSize;
    block.lines = static_cast<int>(lines.size());
    TTF_Font* baseFont = fonts_.Get(FontFace::Main, fontSize);
    std::vector<int> lineWidths;
    std::vector<std::size_t> lineStarts;  // index of each line's first run
    int top = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::size_t firstRun = block.runs.size();
        lineStarts.push_back(firstRun);
        int x = 0;
        LineMetrics m;
        for (const Atom* a : lines[l]) {
            // The test against firstRun keeps a run from growing across a line break.
            if (block.runs.size() > firstRun) {
                TextRun& prev = block.runs.back();
                if (prev.face == a->face && prev.size == a->size && prev.color == a->color) {
                    prev.text += a->text;
                    continue;
                }
            }
            block.runs.push_back({a->text, a->face, a->size, a->color, 0, 0, 0, 0});
        }
        for (std::size_t r = firstRun; r < block.runs.size(); ++r) {
            TextRun& run = block.runs[r];
            // Emoji take the main face's metrics at their size, so they sit on the line like letters.
            TTF_Font* font = fonts_.Get(run.face == FontFace::Emoji ? FontFace::Main : run.face, run.size);
            run.x = x;
            run.width = RunWidth(run.face, run.size, run.text);
            run.height = font ? TTF_FontHeight(font) : 0;
            run.y = font ? TTF_FontAscent(font) : 0;  // the ascent, until the line's baseline is known
            m.ascent = std::max(m.ascent, run.y);
            m.descent = std::max(m.descent, run.height - run.y);
            x += run.width;
        }
        // A line without runs takes its height from the base font, so blank lines keep their
        // place.
        if (firstRun == block.runs.size() && baseFont) {
            m.ascent = TTF_FontAscent(baseFont);
            m.descent = TTF_FontHeight(baseFont) - m.ascent;
        }
        // Ascents of 30 and 15 give tops of 0 and 15 below the line's top, so both runs stand on a
        // baseline at 30.
        for (std::size_t r = firstRun; r < block.runs.size(); ++r)
            block.runs[r].y = top + m.ascent - block.runs[r].y;
        int height = m.ascent + m.descent;
        // Spacing moves the next line but is not added after the last: two lines of 40 at 1.5 make
        // 60 + 40 = 100.
        block.height = top + height;
        top += static_cast<int>(std::lround(height * style.lineSpacing));
        lineWidths.push_back(x);
        block.width = std::max(block.width, x);
    }
    // Horizontal alignment inside the block; the renderer places the block in its rectangle.
    int column = static_cast<int>(style.alignment) % 3;
    // An end mark, so that the last line also finds where its runs stop.
    lineStarts.push_back(block.runs.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int room = block.width - lineWidths[l];
        // Anchors come in rows of three, so the remainder is left, centre or right: MiddleRight is
        // 5, giving 2. A line of 150 in a block of 200 moves by 0, 25 or 50.
        int shift = column == 0 ? 0 : column == 1 ? room / 2 : room;
        for (std::size_t r = lineStarts[l]; r < lineStarts[l + 1]; ++r) block.runs[r].x += shift;
    }
    return block;
}

int TextLayout::FitFontSize(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!style.autoSize) return style.fontSize;
    // Keeps 1 <= lo <= hi even for swapped limits: a minimum of 40 with a maximum of 10 leaves
    // just size 10.
    int lo = std::max(1, std::min(style.minSize, style.maxSize)), hi = std::max(lo, style.maxSize);
    auto fits = [&](int size) {
        TextBlock block = Layout(text, style, size, style.wrap ? box.x : 0);
        // Half a pixel of slack, as block sizes are whole: a box 99.5 wide takes a block of 100.
        return block.width <= box.x + 0.5f && block.height <= box.y + 0.5f;
    };
    // Sizes that fit form a prefix of [lo, hi], so the largest is found by bisection.
    while (lo < hi) {
        // Rounds up, or the loop would hang: with lo 10 and hi 11, rounding down tries 10 and sets
        // lo to 10 again.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    // When no size fits, hi has come down to lo, which is returned without having been tried.
    return lo;
}

}  // namespace engine
