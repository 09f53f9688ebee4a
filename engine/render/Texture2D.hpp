// A picture held on the CPU: width, height and straight-alpha RGBA pixels, rows from the top
// (x, y = 0, 0 is the top-left pixel, as on screen). PNG in and out through libpng. Drawing uses a
// premultiplied copy at the drawn size, made lazily and remade after Apply().
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/PixelImage.hpp"

namespace engine {

class Texture2D {
  public:
    Texture2D() = default;
    Texture2D(int width, int height, Color fill = Color::Clear());
    // Pixels row by row from the top; a count other than width×height is reported and left transparent.
    Texture2D(int width, int height, std::vector<Color32> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Reads outside the picture answer the nearest edge pixel; writes outside are ignored, since
    // a brush crossing the edge is normal use.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color) { SetPixel(x, y, Color32::From(color)); }
    void SetPixel(int x, int y, Color32 color);
    bool SetPixels(std::span<const Color32> pixels);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void Fill(Color color);

    // Changed pixels reach the screen from the next draw on.
    void Apply();
    // Changes with every Apply(), and no other texture shares it (copies of this one aside).
    std::uint64_t Serial() const { return serial_; }

    std::vector<std::uint8_t> EncodeToPNG() const;
    bool EncodeToPNGFile(const std::string& path) const;
    // Replaces size and pixels with the decoded PNG; bad data is reported and leaves the picture as it was.
    bool LoadImage(std::span<const std::uint8_t> png);
    bool LoadImageFile(const std::string& path);
    // The width and height a PNG's header announces, read without decoding its pixels; nothing
    // (and a logged error) when the bytes are not a PNG.
    static std::optional<std::pair<int, int>> PNGSize(std::span<const std::uint8_t> png);

    // What a draw at width×height samples in `frame` (the renderer's frame count). A size drawn in ten
    // frames in a row (a steady layout) gets an exact copy, resampled once with area averaging and
    // nine-sliced if `slice` says so; a size drawn only in passing (a size tween, a scroll that scales
    // its items, particles) or over a quarter of a megapixel (a backdrop) gets the mip level just larger than
    // it, to be scaled while drawing (level 0 when nine-sliced, to be drawn in its parts). `exact` forces the
    // copy. The reference stays valid until the next call on this texture or, for a copy, as long as `copy`
    // is held.
    struct DrawSource {
        const PixelImage& image;
        bool exact;  // image is width×height
        std::shared_ptr<const PixelImage> copy = nullptr;
        bool opaque = false;  // no pixel of the picture is transparent, nor of what is drawn from it
    };
    DrawSource ForDrawing(int width, int height, std::uint64_t frame, const SliceBorder& slice = {},
                          bool exact = false) const;

  private:
    struct ExactCopy {
        int width, height;
        SliceBorder slice;
        std::shared_ptr<const PixelImage> image;
        std::uint64_t lastUse;
    };
    const std::vector<PixelImage>& Mips() const;

    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t serial_ = NewPictureSerial();
    // Made lazily from the pixels, dropped by Apply(): halving mip levels (level 0 is the picture
    // itself), exact copies for steady sizes, and the sizes recently drawn without one.
    mutable std::vector<PixelImage> mips_;
    mutable bool opaque_ = false;  // found with the mips
    mutable std::vector<ExactCopy> copies_;
    struct RecentSize {
        int width, height;
        SliceBorder slice;
        std::uint64_t lastFrame;
        int frames;  // drawn in this many frames in a row, up to lastFrame
    };
    mutable std::vector<RecentSize> recentSizes_;
    mutable std::uint64_t useClock_ = 0;
};

// The whole content of a file; false (and a logged error naming `who`) when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out, const char* who);

}  // namespace engine
