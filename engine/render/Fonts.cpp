/*
 * Opens fonts on demand, chooses a face for each character, and measures and draws runs of text.
 * Width, Render and the glyph probes go through Get, which stamps each use with a rising counter
 * that Trim later compares. Measured widths are kept apart from the fonts, so they outlive a
 * trimmed font.
 */
#include "engine/render/Fonts.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Gates the emoji face by Unicode range, so that a digit, for example, is drawn by a text face
// even if the emoji font has a glyph for it.
bool IsEmojiBlock(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
           (c >= 0x2B00 && c <= 0x2BFF);
}

// The size whose font answers glyph questions, which do not depend on the size.
constexpr int kProbeSize = 24;
// Bounds the memory that ever-changing text, such as a running counter, would otherwise keep
// taking.
constexpr std::size_t kMaxWidths = 4096;  // runs remembered; past this all are forgotten at once

}  // namespace

Fonts::Fonts(FontPaths paths) : paths_(std::move(paths)) {
    if (TTF_Init() != 0) Log::Error(std::string("[Fonts] SDL_ttf does not start: ") + TTF_GetError());
}

// The fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
Fonts::~Fonts() {
    for (auto& [key, open] : open_) TTF_CloseFont(open.font);
    open_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::Get(FontFace face, int size) {
    // Done before the key is built, so every requested emoji size shares one open font.
    if (face == FontFace::Emoji) size = kEmojiSize;
    size = std::clamp(size, 1, kMaxSize);
    auto key = std::pair{face, size};
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    int index = static_cast<int>(face);
    // A face that failed once is not tried again at any size, which keeps a missing file from
    // being reported every frame. The array is indexed by FontFace, so a new face needs a further
    // slot and a path below.
    if (failed_[index]) return nullptr;
    const std::string& path = face == FontFace::Main       ? paths_.main
                              : face == FontFace::Fallback ? paths_.fallback
                                                           : paths_.emoji;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        failed_[index] = true;
        Log::Error("[Fonts.Get] cannot open " + path + ": " + TTF_GetError() +
                   " (install the fonts: tools/install-deps.sh)");
        return nullptr;
    }
    open_[key] = {font, ++uses_};
    return font;
}

void Fonts::Trim(std::size_t keep) {
    if (open_.size() <= keep) return;
    std::vector<std::uint64_t> uses;
    for (auto& [key, open] : open_) uses.push_back(open.lastUse);
    // Finds the newest stamp that must go. With stamps 3, 7, 9, 12 and keep 2 it lands on 7, so
    // oldestKept is 8 and the fonts stamped 9 and 12 stay. The early return above keeps the
    // position inside the vector, and stamps never tie because each use raises the counter.
    std::nth_element(uses.begin(), uses.end() - static_cast<std::ptrdiff_t>(keep) - 1, uses.end());
    const std::uint64_t oldestKept = *(uses.end() - static_cast<std::ptrdiff_t>(keep) - 1) + 1;
    std::erase_if(open_, [oldestKept](auto& item) {
        if (item.second.lastUse >= oldestKept) return false;
        TTF_CloseFont(item.second.font);
        return true;
    });
}

// Probing opens the face at kProbeSize if needed and counts as a use, so it affects what Trim
// closes. A face that cannot be opened provides nothing.
bool Fonts::Provides(FontFace face, char32_t codepoint) {
    TTF_Font* font = Get(face, kProbeSize);
    return font && TTF_GlyphIsProvided32(font, codepoint);
}

FontFace Fonts::FaceFor(char32_t codepoint) {
    if (IsEmojiBlock(codepoint) && Provides(FontFace::Emoji, codepoint)) return FontFace::Emoji;
    // A character that neither text face has goes to the main face, so the fallback is used only
    // when it really helps.
    if (Provides(FontFace::Main, codepoint) || !Provides(FontFace::Fallback, codepoint))
        return FontFace::Main;
    return FontFace::Fallback;
}

// In order: the zero-width joiner, the emoji and text variation selectors, the enclosing keycap,
// the five skin tones, and the tag characters used in some flag sequences.
bool Fonts::ExtendsPrevious(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

// For emoji the result is the width at kEmojiSize whatever size was asked for, because Get
// replaces the size; the caller has to scale it.
int Fonts::Width(FontFace face, int size, const std::string& utf8) {
    auto key = std::tuple{face, size, utf8};
    if (auto known = widths_.find(key); known != widths_.end()) return known->second;
    TTF_Font* font = Get(face, size);
    int w = 0, h = 0;
    // Failures return 0 without being remembered, so only real measurements fill the map.
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    if (widths_.size() >= kMaxWidths) widths_.clear();
    widths_.emplace(std::move(key), w);
    return w;
}

PixelImage Fonts::Render(FontFace face, int size, const std::string& utf8, Color32 color) {
    TTF_Font* font = Get(face, size);
    if (!font || utf8.empty()) return {};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (!rendered) return {};
    // Blended output is ARGB8888 (the conversion only guards against another build): straight alpha for
    // letters, but a colour emoji comes as the font's bitmap, whose colours are already multiplied by
    // its alpha; multiplied again, its soft edge would turn into a dark fringe.
    const bool premultiplied = face == FontFace::Emoji;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    PixelImage image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found through the pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::uint32_t* out = image.Row(y);
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t p = row[x];
            // Unpacks ARGB from the top byte down: 0x80FF0000 is alpha 128, red 255, green 0, blue
            // 0.
            Color32 c{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
            out[x] = premultiplied ? PixelImage::Premultiplied(c) : PixelImage::Premultiply(c);
        }
    }
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
