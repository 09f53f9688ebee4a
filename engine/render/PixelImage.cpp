/*
 * Converts pictures to and from premultiplied 32-bit pixels, alpha in the top byte and then red,
 * green and blue, and scales them. Straight-alpha colours are multiplied on the way in and divided
 * on the way out, so the filters in between can average each channel alone without transparent
 * pixels tinting the edges. Resized scales the whole picture, or cuts it with SliceParts when
 * there is a border, and hands each piece to ResampleInto. That runs a horizontal and then a
 * vertical pass, both weighted by AxisTaps.
 */
#include "engine/render/PixelImage.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

// The atomic step gives callers on different threads different numbers. Counting starts at 1, so 0
// does not come up before the 64-bit counter wraps.
std::uint64_t NewPictureSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

namespace {

// v rounded half away from zero (as lround, which is a slow library call), held to 0..top. In double,
// v + 0.5 is exact for every float v below 2^29.
inline std::uint32_t RoundedUpTo(float v, std::uint32_t top) {
    // Written as a negation so that NaN also ends here: casting it to an integer would be
    // undefined.
    if (!(v > 0)) return 0;
    // The inner limit comes before the cast because a double beyond the 32-bit range has no
    // defined conversion.
    return std::min(top, static_cast<std::uint32_t>(std::min(static_cast<double>(v) + 0.5, 4294967295.0)));
}

// Contributions of source pixels to one target pixel along one axis.
struct Taps {
    // Holds one entry more than there are target pixels: the taps of pixel i run from first[i] up
    // to, not including, first[i + 1].
    std::vector<int> first;  // per target pixel: index of its first tap
    std::vector<int> index;
    std::vector<float> weight;
};

// Shrinking averages the source span each target pixel covers (no skipped pixels, so emoji stay
// smooth); growing interpolates between the two nearest source pixels. Taps stay inside the source
// span so a nine-slice part never bleeds into its neighbour.
Taps AxisTaps(int srcStart, int srcCount, int dstCount) {
    Taps taps;
    float scale = static_cast<float>(srcCount) / dstCount;
    int last = srcStart + srcCount - 1;
    for (int i = 0; i < dstCount; ++i) {
        taps.first.push_back(static_cast<int>(taps.index.size()));
        // Three pixels shrunk to two give scale 1.5: target 0 covers 0 to 1.5 and takes 2/3 of
        // pixel 0 and 1/3 of pixel 1; target 1 takes 1/3 of pixel 1 and 2/3 of pixel 2.
        if (scale > 1) {
            float lo = srcStart + i * scale, hi = lo + scale;
            for (int s = static_cast<int>(lo); s < hi && s <= last; ++s) {
                float cover = std::min(hi, s + 1.0f) - std::max(lo, static_cast<float>(s));
                if (cover <= 0) continue;
                taps.index.push_back(s);
                taps.weight.push_back(cover / scale);
            }
        } else {
            // Pixel centres sit at halves, hence the shift. Two pixels grown to four give centres
            // -0.25, 0.25, 0.75 and 1.25: the first clamps both taps to pixel 0, the second mixes
            // 3/4 of pixel 0 with 1/4 of pixel 1.
            float centre = srcStart + (i + 0.5f) * scale - 0.5f;
            int s0 = static_cast<int>(std::floor(centre));
            float f = centre - s0;
            taps.index.push_back(std::clamp(s0, srcStart, last));
            taps.weight.push_back(1 - f);
            taps.index.push_back(std::clamp(s0 + 1, srcStart, last));
            taps.weight.push_back(f);
        }
    }
    taps.first.push_back(static_cast<int>(taps.index.size()));
    return taps;
}

// Border sizes in the source (whole pixels inside the picture) and in a target of dstSize pixels,
// where they shrink in proportion when two of them do not fit.
struct AxisBorders {
    int srcLow, srcHigh, dstLow, dstHigh;
};
// The low border claims source pixels first and the high one gets at most what is left, so the two
// never overlap.
AxisBorders FitBorders(float low, float high, float scale, int srcSize, int dstSize) {
    int a = std::clamp(static_cast<int>(std::lround(low)), 0, srcSize);
    int b = std::clamp(static_cast<int>(std::lround(high)), 0, srcSize - a);
    float wanted = static_cast<float>(a + b) * std::max(0.0f, scale);
    if (wanted <= static_cast<float>(dstSize)) {
        int da = static_cast<int>(std::lround(static_cast<float>(a) * scale));
        // Both borders can round up past the target: 1 and 1 at scale 1.5 in 3 pixels would be 2 +
        // 2, so the high one is cut to 1.
        return {a, b, da,
                std::min(static_cast<int>(std::lround(static_cast<float>(b) * scale)), dstSize - da)};
    }
    // Borders of 10 and 30 squeezed into 20 pixels become 5 and 15, leaving no middle.
    int da = a + b > 0 ? static_cast<int>(std::lround(static_cast<float>(a) * dstSize / (a + b))) : 0;
    return {a, b, da, dstSize - da};
}

}  // namespace

// The pixel count is read from the clamped members, so width_ and height_ must be declared before
// pixels_.
PixelImage::PixelImage(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::uint32_t PixelImage::Premultiply(Color32 c) {
    auto mul = [a = c.a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (std::uint32_t{c.a} << 24) | (mul(c.r) << 16) | (mul(c.g) << 8) | mul(c.b);
}

// For colours already multiplied by alpha. Channels are capped at alpha because blending adds them
// without a limit, and an excess could carry into the neighbouring channel.
std::uint32_t PixelImage::Premultiplied(Color32 c) {
    auto keep = [a = c.a](std::uint32_t v) { return std::min<std::uint32_t>(v, a); };
    return (std::uint32_t{c.a} << 24) | (keep(c.r) << 16) | (keep(c.g) << 8) | keep(c.b);
}

// Low alpha keeps few levels, so a round trip is not exact: 100 at alpha 2 is stored as 1 and
// comes back as 128.
Color32 PixelImage::Unpremultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 0) return {};
    auto div = [a](std::uint32_t v) {
        return static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
    };
    return {div((argb >> 16) & 0xff), div((argb >> 8) & 0xff), div(argb & 0xff),
            static_cast<std::uint8_t>(a)};
}

// `pixels` must hold width × height entries, row after row without padding.
PixelImage PixelImage::FromRgba(const Color32* pixels, int width, int height) {
    PixelImage image(width, height);
    for (std::size_t i = 0; i < image.pixels_.size(); ++i) image.pixels_[i] = Premultiply(pixels[i]);
    return image;
}

std::vector<Color32> PixelImage::ToRgba() const {
    std::vector<Color32> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) out[i] = Unpremultiply(pixels_[i]);
    return out;
}

void PixelImage::ResampleInto(IntRect from, PixelImage& target, IntRect to) const {
    from = from.Intersect(Bounds());
    // A target area reaching outside the target is skipped whole, not clipped.
    if (from.Empty() || to.Empty() || target.Bounds().Intersect(to) != to) return;
    Taps tx = AxisTaps(from.x, from.width, to.width);
    Taps ty = AxisTaps(from.y, from.height, to.height);
    // Horizontal pass into floats over the source rows, then the vertical pass into the target.
    std::vector<float> rows(static_cast<std::size_t>(from.height) * to.width * 4);
    for (int sy = 0; sy < from.height; ++sy) {
        const std::uint32_t* src = Row(from.y + sy);
        float* out = &rows[static_cast<std::size_t>(sy) * to.width * 4];
        for (int x = 0; x < to.width; ++x, out += 4) {
            float acc[4] = {0, 0, 0, 0};
            for (int t = tx.first[x]; t < tx.first[x + 1]; ++t) {
                std::uint32_t p = src[tx.index[t]];
                float w = tx.weight[t];
                for (int c = 0; c < 4; ++c) acc[c] += w * ((p >> (24 - 8 * c)) & 0xff);
            }
            for (int c = 0; c < 4; ++c) out[c] = acc[c];
        }
    }
    for (int y = 0; y < to.height; ++y) {
        std::uint32_t* dst = target.Row(to.y + y) + to.x;
        for (int x = 0; x < to.width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int t = ty.first[y]; t < ty.first[y + 1]; ++t) {
                // Tap indices count from the top of the picture, while `rows` starts at the first
                // row of `from`.
                const float* in = &rows[(static_cast<std::size_t>(ty.index[t] - from.y) * to.width + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += ty.weight[t] * in[c];
            }
            std::uint32_t a = RoundedUpTo(acc[0], 255);
            std::uint32_t p = a << 24;
            // Premultiplied colour never exceeds its alpha.
            for (int c = 1; c < 4; ++c) p |= RoundedUpTo(acc[c], a) << (24 - 8 * c);
            dst[x] = p;
        }
    }
}

std::vector<SlicePart> SliceParts(int width, int height, int dstWidth, int dstHeight,
                                  const SliceBorder& slice) {
    AxisBorders bx = FitBorders(slice.left, slice.right, slice.scale, width, dstWidth);
    AxisBorders by = FitBorders(slice.top, slice.bottom, slice.scale, height, dstHeight);
    // Neighbouring parts share a cut, so they meet without gap or overlap. Width 30 with borders
    // of 10, drawn 50 wide at scale 1, is cut at 0, 10, 20, 30 and lands at 0, 10, 40, 50.
    const int srcX[4] = {0, bx.srcLow, width - bx.srcHigh, width};
    const int dstX[4] = {0, bx.dstLow, dstWidth - bx.dstHigh, dstWidth};
    const int srcY[4] = {0, by.srcLow, height - by.srcHigh, height};
    const int dstY[4] = {0, by.dstLow, dstHeight - by.dstHigh, dstHeight};
    std::vector<SlicePart> parts;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePart part{{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                           {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}};
            if (!part.from.Empty() && !part.to.Empty()) parts.push_back(part);
        }
    return parts;
}

PixelImage PixelImage::Resized(int width, int height, const SliceBorder& slice) const {
    PixelImage out(width, height);
    if (out.pixels_.empty() || pixels_.empty()) return out;
    if (slice.IsZero()) {
        // Only the borderless case may return a plain copy: with a border, slice.scale can change
        // the picture even at its own size.
        if (width == width_ && height == height_) return *this;
        ResampleInto(Bounds(), out, out.Bounds());
        return out;
    }
    for (const SlicePart& part : SliceParts(width_, height_, width, height, slice))
        ResampleInto(part.from, out, part.to);
    return out;
}

}  // namespace engine
