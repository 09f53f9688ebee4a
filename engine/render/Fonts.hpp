// The typefaces text and emoji pictures are drawn with: a rounded main face, a fallback face for the
// letters it lacks (Cyrillic), and colour emoji. Owns SDL_ttf's lifetime and one open font per face
// and size, the least recently used closed when too many are open (each holds its own tables and
// caches); glyph pictures come out premultiplied, ready for the frame buffer.
#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/PixelImage.hpp"

namespace engine {

enum class FontFace { Main, Fallback, Emoji };

struct FontPaths {
    std::string main = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

class Fonts {
  public:
    // Colour emoji exist as bitmaps of this one size; they are scaled to the text around them.
    static constexpr int kEmojiSize = 109;
    static constexpr int kMaxSize = 512;

    explicit Fonts(FontPaths paths = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // nullptr when the face cannot be opened (reported once per face). The font stays open at least
    // until the next Trim.
    TTF_Font* Get(FontFace face, int size);
    // Closes the least recently used fonts past the `keep` most recent; call it only where no font
    // from Get is still in use (between frames).
    void Trim(std::size_t keep);
    std::size_t OpenCount() const { return open_.size(); }
    // The face that draws this character: emoji from the emoji face, then the main face, then the fallback.
    FontFace FaceFor(char32_t codepoint);
    // Joiners and modifiers that belong to the character before them (skin tones, ZWJ sequences).
    static bool ExtendsPrevious(char32_t codepoint);

    // Remembered: fitting a label to a box that changes size (a panel that scales) measures the same
    // runs at the same few sizes frame after frame.
    int Width(FontFace face, int size, const std::string& utf8);
    // The text in one colour (emoji keep theirs); empty when nothing can be drawn.
    PixelImage Render(FontFace face, int size, const std::string& utf8, Color32 color);

  private:
    bool Provides(FontFace face, char32_t codepoint);

    FontPaths paths_;
    struct Open {
        TTF_Font* font;
        std::uint64_t lastUse;
    };
    std::map<std::pair<FontFace, int>, Open> open_;
    std::map<std::tuple<FontFace, int, std::string>, int> widths_;
    std::uint64_t uses_ = 0;
    bool failed_[3] = {false, false, false};
};

}  // namespace engine
