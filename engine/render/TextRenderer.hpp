// Turns labels into pictures: lays a label out, draws its runs (letters in their colours, emoji
// scaled to the line) into one premultiplied picture, and keeps it while it is being drawn so that a
// label costs a single blit per frame.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/TextLayout.hpp"

namespace engine {

class TextRenderer {
  public:
    struct Label {
        PixelImage image;
        int fontSize = 0;
        std::uint64_t serial = 0;  // tells this picture from every other one
    };

    explicit TextRenderer(Fonts& fonts) : fonts_(fonts), layout_(fonts) {}

    TextLayout& Layout() { return layout_; }
    // The label laid out for a box of `box` pixels. Its alpha is left to the caller (so that fades
    // reuse the picture); everything else about the style is in the picture.
    const Label& Prepare(std::string_view text, const TextStyle& style, Vec2 box);
    // Forgets labels that have not been drawn for a while; called once per frame.
    void EndFrame();
    std::size_t CachedCount() const { return cache_.size(); }

  private:
    struct Key {
        std::string text;
        int fontSize, minSize, maxSize, column, boxWidth, boxHeight;
        bool autoSize, wrap, richText;
        float lineSpacing;
        Color32 color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Label label;
        std::uint64_t lastFrame;
    };
    PixelImage Compose(const TextBlock& block);

    Fonts& fonts_;
    TextLayout layout_;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
