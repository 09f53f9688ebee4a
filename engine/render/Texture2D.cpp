/*
 * Holds straight-alpha pixels, moves them to and from PNG, and picks the premultiplied image a
 * draw should sample. Edits touch only the pixel array; Apply then gives the texture a new serial
 * and drops the derived images, so without it draws keep showing the old picture. ForDrawing
 * builds the mip levels on first need, counts how many frames in a row a size is drawn, and
 * answers with the picture itself, a mip level or a kept exact copy. The derived images are
 * mutable members changed inside const calls, so even drawing alters shared state.
 */
#include "engine/render/Texture2D.hpp"

#include <png.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Check.hpp"

namespace engine {
namespace {
// A picture is drawn steadily at a few sizes (the same icon in a menu and in a game); sizes that keep
// changing use the mip levels, so the copies stay few.
constexpr std::size_t kMaxExactCopies = 8;
constexpr std::size_t kRecentSizes = 8;
// 262,144 pixels. A 512x512 draw is still within it, while 1280x720 (921,600) is over.
constexpr std::int64_t kMaxCopyPixels = 512 * 512;
// A size held this many frames in a row is steady; slow animations hold each size a few frames.
constexpr int kSteadyFrames = 10;
// Tested against the size in the header before the pixel buffer is allocated; at four bytes a
// pixel the limit stands for 256 MiB.
constexpr long long kMaxPixels = 8192LL * 8192;
}  // namespace

// Replaces whatever `out` held. When the file cannot be opened, `out` is left untouched.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out, const char* who) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(std::string("[") + who + "] cannot open " + path);
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A negative side becomes 0, which gives an empty picture. The pixel count uses the clamped
// members, so width_ and height_ must stay declared before pixels_.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Color32::From(fill)) {
    if (width < 0 || height < 0)
        Log::Error("[Texture2D] negative size " + std::to_string(width) + "x" + std::to_string(height));
}

// Delegates first, so the picture already has its size and transparent pixels if SetPixels refuses
// the count.
Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels) : Texture2D(width, height) {
    SetPixels(pixels);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Has to come before the clamps: with a width of 0 the upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

bool Texture2D::SetPixels(std::span<const Color32> pixels) {
    // The count is checked before anything is copied, so a refused call leaves the old pixels
    // whole.
    TW_CHECK(pixels.size() == pixels_.size(),
             "[Texture2D.SetPixels] " + std::to_string(pixels.size()) + " pixels for a " +
                 std::to_string(width_) + "x" + std::to_string(height_) + " picture",
             false);
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

void Texture2D::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Color32::From(color));
}

// Clearing the recent sizes restarts the count of steady frames, so a picture applied every frame
// does not earn copies by being drawn at one size. A copy still held through a DrawSource lives on
// with the old pixels.
void Texture2D::Apply() {
    serial_ = NewPictureSerial();
    mips_.clear();
    copies_.clear();
    recentSizes_.clear();
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    TW_CHECK(!pixels_.empty(), "[Texture2D.EncodeToPNG] the picture is empty", {});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> bytes;
    // The first call has no buffer and only reports the size needed; the second writes into a
    // buffer of that size. The resize afterwards trims it to the bytes really written. A row
    // stride of 0 means tightly packed rows, as pixels_ holds them.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) {
        bytes.resize(size);
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    Log::Error(std::string("[Texture2D.EncodeToPNG] ") + image.message);
    return {};
}

bool Texture2D::EncodeToPNGFile(const std::string& path) const {
    std::vector<std::uint8_t> bytes = EncodeToPNG();
    // EncodeToPNG has already logged the reason, and an existing file is not truncated for a
    // picture that failed to encode.
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    TW_CHECK(out.good(), "[Texture2D.EncodeToPNGFile] cannot write " + path, false);
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so width and height are known before memory is set aside for the
    // pixels.
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::Error(std::string("[Texture2D.LoadImage] not a PNG picture: ") + image.message);
        return false;
    }
    if (static_cast<long long>(image.width) * image.height > kMaxPixels) {
        // libpng keeps its read state between the begin and finish calls; leaving in between means
        // freeing it here.
        png_image_free(&image);
        Log::Error("[Texture2D.LoadImage] picture too large: " + std::to_string(image.width) + "x" +
                   std::to_string(image.height));
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // Decoded into a separate buffer: data that turns out damaged halfway leaves size and pixels
    // as they were.
    std::vector<Color32> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error(std::string("[Texture2D.LoadImage] damaged PNG picture: ") + image.message);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    // Needed because the mips and copies were made from the previous pixels, perhaps at another
    // size.
    Apply();
    return true;
}

std::optional<std::pair<int, int>> Texture2D::PNGSize(std::span<const std::uint8_t> png) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    constexpr std::size_t kHeaderBytes = 24;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 44 reads as 256 + 44 = 300.
    auto be32 = [&png](std::size_t at) {
        return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
               (std::uint32_t{png[at + 2]} << 8) | std::uint32_t{png[at + 3]};
    };
    // The length test comes first and guards the reads after it, which go up to byte 23.
    bool ok = png.size() >= kHeaderBytes && png_sig_cmp(png.data(), 0, 8) == 0 &&
              std::equal(png.begin() + 12, png.begin() + 16, "IHDR");
    std::uint32_t width = ok ? be32(16) : 0, height = ok ? be32(20) : 0;
    // The format allows at most 2^31 - 1 each way; zero is not a picture.
    if (!ok || width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        Log::Error("[Texture2D.PNGSize] not a PNG picture header");
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool Texture2D::LoadImageFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, "Texture2D.LoadImageFile")) return false;
    return LoadImage(bytes);
}

// Builds the whole chain at once: 64x32 gives 32x16, 16x8, 8x4, 4x2, 2x1 and 1x1. A side that
// reaches 1 stays there while the other goes on halving.
const std::vector<PixelImage>& Texture2D::Mips() const {
    if (mips_.empty()) {
        opaque_ = std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
        mips_.push_back(PixelImage::FromRgba(pixels_.data(), width_, height_));
        while (mips_.back().Width() > 1 || mips_.back().Height() > 1) {
            // Taken anew on each pass, since push_back may move the levels and leave an older
            // reference dangling.
            const PixelImage& last = mips_.back();
            mips_.push_back(last.Resized(std::max(1, last.Width() / 2), std::max(1, last.Height() / 2)));
        }
    }
    return mips_;
}

Texture2D::DrawSource Texture2D::ForDrawing(int width, int height, std::uint64_t frame,
                                            const SliceBorder& slice, bool exact) const {
    // Must run before any return below, because it also settles opaque_ for the current pixels.
    const std::vector<PixelImage>& mips = Mips();
    if (width == width_ && height == height_ && slice.IsZero()) return {mips[0], true, nullptr, opaque_};
    // Ticks once per call rather than per frame, so copies used within one frame still have an
    // order for eviction.
    ++useClock_;
    for (auto& copy : copies_) {
        if (copy.width == width && copy.height == height && copy.slice == slice) {
            copy.lastUse = useClock_;
            return {*copy.image, true, copy.image, opaque_};
        }
    }
    auto recent = std::find_if(recentSizes_.begin(), recentSizes_.end(), [&](const RecentSize& r) {
        return r.width == width && r.height == height && r.slice == slice;
    });
    if (recent == recentSizes_.end()) {
        // Drops the entry that was added first, whether or not it was drawn lately. A size pushed
        // out this way starts counting again.
        if (recentSizes_.size() >= kRecentSizes) recentSizes_.erase(recentSizes_.begin());
        recent = recentSizes_.insert(recentSizes_.end(), {width, height, slice, frame, 0});
    }
    // Only frames in a row count: an animation passes through each size for a frame or two.
    if (recent->frames == 0 || recent->lastFrame + 1 == frame)
        ++recent->frames;
    else if (recent->lastFrame != frame)
        recent->frames = 1;
    // Set after the count, which compares against the previous draw. With 3 frames up to frame 5,
    // a draw in frame 6 makes 4, a second one in frame 6 leaves 4, and one in frame 8 starts over
    // at 1.
    recent->lastFrame = frame;
    // A picture stretched over much of the screen (a backdrop) is drawn scaled from its own pixels
    // rather than kept as a copy of screen size: the frame redraws only what changed over it.
    const bool large = static_cast<std::int64_t>(width) * height > kMaxCopyPixels;
    if (!exact && (large || recent->frames < kSteadyFrames)) {
        // A level a little smaller than the draw beats a larger one twice its size: bilinear shrinking
        // by nearly half skips pixels, and costs twice the mixing.
        auto nearEnough = [](int level, int drawn) { return level * 10 >= drawn * 9; };
        // Moves down while both sides of the next level reach 90% of the draw. For a 64x32 picture
        // drawn 34 wide, level 1 passes (320 >= 306); drawn 36 wide it fails (320 < 324) and level
        // 0 is used.
        std::size_t level = 0;
        while (slice.IsZero() && level + 1 < mips.size() && nearEnough(mips[level + 1].Width(), width) &&
               nearEnough(mips[level + 1].Height(), height))
            ++level;
        return {mips[level], false, nullptr, opaque_};
    }
    // The size is found among the copies from now on. If its copy is evicted later, it has to
    // become steady again.
    recentSizes_.erase(recent);
    if (copies_.size() >= kMaxExactCopies) {
        copies_.erase(std::min_element(copies_.begin(), copies_.end(),
                                       [](auto& a, auto& b) { return a.lastUse < b.lastUse; }));
    }
    // Resampled from the full picture, not from a mip level, so it is not blurred twice. Shared
    // ownership lets a caller keep the image after copies_ evicts it.
    auto image = std::make_shared<const PixelImage>(mips[0].Resized(width, height, slice));
    copies_.push_back({width, height, slice, image, useClock_});
    return {*image, true, image, opaque_};
}

}  // namespace engine
