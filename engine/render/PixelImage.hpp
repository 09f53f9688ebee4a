// The drawable form of a picture: premultiplied 0xAARRGGBB pixels, rows from the top, which the frame
// buffer blends without per-pixel division. Also resampling (area-averaged shrink, bilinear growth,
// nine-slicing) that makes the copy of a picture at the exact size it is drawn at.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Color32.hpp"

namespace engine {

// Whole pixels; x, y is the top-left corner.
struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const IntRect&) const = default;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    IntRect Intersect(const IntRect& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

// Nine-slice borders in picture pixels: these strips keep their size, the middle stretches.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    // Target pixels per picture pixel of the borders: above 1 the corners are drawn larger.
    float scale = 1;
    constexpr bool operator==(const SliceBorder&) const = default;
    constexpr bool IsZero() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// One part of a nine-sliced draw: a rectangle of the picture and where it goes in the drawn one.
struct SlicePart {
    IntRect from, to;
};
// The non-empty parts (at most nine) of a width×height picture nine-sliced to dstWidth×dstHeight: the
// corners keep their size (times the border scale, shrunk evenly when the target is smaller than two
// borders), the edges and middle stretch.
std::vector<SlicePart> SliceParts(int width, int height, int dstWidth, int dstHeight,
                                  const SliceBorder& slice);

// A number no picture version has had before: draws compare these to tell whether a picture changed.
std::uint64_t NewPictureSerial();

class PixelImage {
  public:
    PixelImage() = default;
    PixelImage(int width, int height, std::uint32_t fill = 0);
    static PixelImage FromRgba(const Color32* pixels, int width, int height);
    std::vector<Color32> ToRgba() const;

    static std::uint32_t Premultiply(Color32 c);
    // Packs a colour whose channels are already multiplied by its alpha (each kept at most alpha).
    static std::uint32_t Premultiplied(Color32 c);
    static Color32 Unpremultiply(std::uint32_t argb);

    int Width() const { return width_; }
    int Height() const { return height_; }
    IntRect Bounds() const { return {0, 0, width_, height_}; }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    std::vector<std::uint32_t>& Pixels() { return pixels_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    // This picture at width×height; with a non-zero border, nine-sliced (see SliceParts).
    PixelImage Resized(int width, int height, const SliceBorder& slice = {}) const;
    // The part `from` of this picture resampled into the part `to` of `target`.
    void ResampleInto(IntRect from, PixelImage& target, IntRect to) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
