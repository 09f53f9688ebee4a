/*
 * Keeps finished label pictures in a map keyed by the text and whatever in the style or box
 * changes the picture. Prepare looks a label up and, on a miss, picks a size, lays the text out
 * and has Compose draw it. Each lookup stamps the entry with the current frame, and EndFrame
 * advances that frame and now and then drops entries whose stamp is old.
 */
#include "engine/render/TextRenderer.hpp"

#include <cmath>
#include <functional>

#include "engine/render/FrameBuffer.hpp"

namespace engine {
namespace {
// Labels unused this many frames are dropped; a sweep runs every kSweepEvery frames.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEvery = 60;
// Fonts kept open between frames: a screen's labels use a handful of sizes, auto-size tries more.
constexpr std::size_t kOpenFonts = 12;
}  // namespace

// Leaves out autoSize, wrap, richText and lineSpacing. Keys that differ only there share a hash
// and are told apart by Key's ==, so equal keys still hash alike.
std::size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    for (int v : {k.fontSize, k.minSize, k.maxSize, k.column, k.boxWidth, k.boxHeight})
        mix(static_cast<std::size_t>(v));
    mix(static_cast<std::size_t>(k.color.r) << 16 | k.color.g << 8 | k.color.b);
    return h;
}

const TextRenderer::Label& TextRenderer::Prepare(std::string_view text, const TextStyle& style, Vec2 box) {
    // The box matters only where it changes the picture: line breaks and auto-size.
    int boxWidth = style.wrap || style.autoSize ? static_cast<int>(std::lround(box.x)) : 0;
    int boxHeight = style.autoSize ? static_cast<int>(std::lround(box.y)) : 0;
    // Alpha is forced to 1 in the key and in the drawn style, so a label fading from 1 to 0 keeps
    // hitting one entry.
    Color32 color = Color32::From(style.color.WithAlpha(1));
    Key key{std::string(text),
            style.fontSize,
            style.minSize,
            style.maxSize,
            static_cast<int>(style.alignment) % 3,
            boxWidth,
            boxHeight,
            style.autoSize,
            style.wrap,
            style.richText,
            style.lineSpacing,
            color};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TextStyle opaque = style;
        opaque.color = style.color.WithAlpha(1);
        Vec2 fitBox{static_cast<float>(boxWidth), static_cast<float>(boxHeight)};
        int size = layout_.FitFontSize(text, opaque, fitBox);
        TextBlock block = layout_.Layout(text, opaque, size, style.wrap ? fitBox.x : 0);
        it = cache_.emplace(std::move(key), Entry{{Compose(block), size, NewPictureSerial()}, frame_}).first;
    }
    // Stamped on hits and misses alike. The returned reference survives later insertions into the
    // map, but not the sweep that erases its entry.
    it->second.lastFrame = frame_;
    return it->second.label;
}

void TextRenderer::EndFrame() {
    if (++frame_ % kSweepEvery) return;
    // A label last drawn in frame 59 goes at the sweep of frame 180 (179 < 180); one last drawn in
    // frame 60 stays until 240.
    std::erase_if(cache_, [this](const auto& item) { return item.second.lastFrame + kKeepFrames < frame_; });
    fonts_.Trim(kOpenFonts);
}

PixelImage TextRenderer::Compose(const TextBlock& block) {
    FrameBuffer canvas(block.width, block.height);
    for (const TextRun& run : block.runs) {
        // A run of spaces only, or an empty one, has nothing to draw; its width is already in the
        // positions of the runs after it.
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        PixelImage glyphs = fonts_.Render(run.face, run.size, run.text, run.color);
        if (run.face == FontFace::Emoji) glyphs = glyphs.Resized(run.width, run.height);
        canvas.Blit(glyphs, glyphs.Bounds(), run.x, run.y, Color::White());
    }
    return std::move(canvas.Image());
}

}  // namespace engine
