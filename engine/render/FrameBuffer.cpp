#include "engine/render/FrameBuffer.hpp"

#include <cmath>

// The pixel loops run two to three times faster with AVX2's wider integer lanes; each of these
// functions is built twice and the loader picks the build the processor can run.
#if defined(__x86_64__) && defined(__has_attribute) && __has_attribute(target_clones)
#define TW_PIXEL_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define TW_PIXEL_LOOPS
#endif

namespace engine {
namespace {

// Exact rounding of v / 255 for v up to 255 * 255, in both 16-bit halves of a word at once.
inline std::uint32_t Div255Pairs(std::uint32_t v) {
    v += 0x00800080;
    return ((v + ((v >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

// Premultiplied "over": the source plus what shows through its transparency.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t keep = 255 - (src >> 24);
    std::uint32_t rb = Div255Pairs((dst & 0x00ff00ff) * keep);
    std::uint32_t ag = Div255Pairs(((dst >> 8) & 0x00ff00ff) * keep);
    return src + rb + (ag << 8);
}

inline std::uint32_t Div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// A tint as multipliers 0..255 of premultiplied channels: colour × alpha for red, green and blue.
struct Tint {
    std::uint32_t a, r, g, b;
    explicit Tint(Color c) {
        auto f = [](float v) { return static_cast<std::uint32_t>(std::lround(math::Clamp01(v) * 255)); };
        float alpha = math::Clamp01(c.a);
        a = f(alpha), r = f(c.r * alpha), g = f(c.g * alpha), b = f(c.b * alpha);
    }
    bool Identity() const { return (a & r & g & b) == 255; }
    bool Invisible() const { return a == 0; }
    std::uint32_t Apply(std::uint32_t p) const {
        return Div255((p >> 24) * a) << 24 | Div255(((p >> 16) & 0xff) * r) << 16 |
               Div255(((p >> 8) & 0xff) * g) << 8 | Div255((p & 0xff) * b);
    }
};

// One row of a blit; each case gets its own loop so the common forward, untinted one vectorises.
// Always inlined, so that it is built for the processor of the blit that calls it.
template <bool kTinted, bool kReversed>
[[gnu::always_inline]] inline void BlendRow(const std::uint32_t* in, std::uint32_t* out, int count,
                                            const Tint& t) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = kReversed ? in[-i] : in[i];
        if constexpr (kTinted) p = t.Apply(p);
        out[i] = Over(p, out[i]);
    }
}

std::uint32_t PremultipliedColor(Color c) {
    return PixelImage::Premultiply(Color32::From(c));
}

// Scales a premultiplied pixel by a coverage 0..255.
inline std::uint32_t Cover(std::uint32_t p, std::uint32_t coverage) {
    return (Div255Pairs(((p >> 8) & 0x00ff00ff) * coverage) << 8) | Div255Pairs((p & 0x00ff00ff) * coverage);
}

// Weighted mix of two premultiplied pixels, f = 0..256 parts of b, both channel pairs at once.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    std::uint32_t rb = (((a & 0x00ff00ff) * (256 - f) + (b & 0x00ff00ff) * f) >> 8) & 0x00ff00ff;
    std::uint32_t ag =
        ((((a >> 8) & 0x00ff00ff) * (256 - f) + ((b >> 8) & 0x00ff00ff) * f) >> 8) & 0x00ff00ff;
    return rb | (ag << 8);
}

// Bilinear sample at (u, v) in 1/256 picture pixels, measured so that texel centres sit at +128.
// Outside `src` counts as transparent, so turned edges fade over a pixel instead of stair-stepping.
std::uint32_t Sample(const PixelImage& pic, const IntRect& src, int u, int v) {
    u -= 128, v -= 128;
    int x0 = u >> 8, y0 = v >> 8;
    auto texel = [&](int x, int y) -> std::uint32_t {
        bool inside = x >= src.x && x < src.xMax() && y >= src.y && y < src.yMax();
        return inside ? pic.At(x, y) : 0;
    };
    std::uint32_t fx = u & 255, fy = v & 255;
    return Mix(Mix(texel(x0, y0), texel(x0 + 1, y0), fx), Mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx),
               fy);
}

// For scaled drawing: the two source pixels each target pixel of a span mixes, and the weight of
// the second (0..255). `count` target pixels from `origin` cover `srcCount` source pixels from
// `srcStart`, mirrored when flipped; the edge pixels repeat past the ends.
// Kept as separate arrays so that the mixing loops vectorise.
struct Taps {
    std::vector<int> first, second;
    std::vector<std::uint32_t> weight;
    int size() const { return static_cast<int>(weight.size()); }
};
Taps AxisTaps(int from, int to, int origin, int count, int srcStart, int srcCount, bool flip) {
    Taps taps;
    std::size_t n = static_cast<std::size_t>(std::max(0, to - from));
    taps.first.reserve(n), taps.second.reserve(n), taps.weight.reserve(n);
    int last = srcStart + srcCount - 1;
    for (int i = from; i < to; ++i) {
        float t = (i - origin + 0.5f) / count;
        if (flip) t = 1 - t;
        int pos = static_cast<int>(std::lround((srcStart + t * srcCount) * 256)) - 128;
        int s0 = pos >> 8;
        taps.first.push_back(std::clamp(s0, srcStart, last));
        taps.second.push_back(std::clamp(s0 + 1, srcStart, last));
        taps.weight.push_back(static_cast<std::uint32_t>(pos & 255));
    }
    return taps;
}

}  // namespace

void FrameBuffer::Resize(int width, int height) {
    image_ = PixelImage(width, height);
    clip_ = image_.Bounds();
}

TW_PIXEL_LOOPS void FrameBuffer::Clear(Color color) {
    std::uint32_t p = PremultipliedColor(color);
    for (int y = clip_.y; y < clip_.yMax(); ++y)
        std::fill(image_.Row(y) + clip_.x, image_.Row(y) + clip_.xMax(), p);
}

TW_PIXEL_LOOPS void FrameBuffer::FillRect(IntRect rect, Color color) {
    rect = rect.Intersect(clip_);
    std::uint32_t p = PremultipliedColor(color);
    if (rect.Empty() || p == 0) return;
    for (int y = rect.y; y < rect.yMax(); ++y) {
        std::uint32_t* row = image_.Row(y);
        if (p >> 24 == 255) {
            std::fill(row + rect.x, row + rect.xMax(), p);
            continue;
        }
        for (int x = rect.x; x < rect.xMax(); ++x) row[x] = Over(p, row[x]);
    }
}

void FrameBuffer::FillRoundedRect(Rect r, float radius, Color color) {
    IntRect area = PixelRect(r).Intersect(clip_);
    std::uint32_t p = PremultipliedColor(color);
    if (area.Empty() || p == 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    Vec2 centre = r.center(), half{r.width / 2 - radius, r.height / 2 - radius};
    for (int y = area.y; y < area.yMax(); ++y) {
        std::uint32_t* row = image_.Row(y);
        for (int x = area.x; x < area.xMax(); ++x) {
            // Signed distance to the rounded box; a one-pixel ramp across the edge antialiases it.
            float qx = std::abs(x + 0.5f - centre.x) - half.x, qy = std::abs(y + 0.5f - centre.y) - half.y;
            float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
            float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            float coverage = math::Clamp01(0.5f - distance);
            if (coverage <= 0) continue;
            row[x] = Over(Cover(p, static_cast<std::uint32_t>(coverage * 255 + 0.5f)), row[x]);
        }
    }
}

TW_PIXEL_LOOPS void FrameBuffer::Blit(const PixelImage& picture, IntRect src, int x, int y, Color tint,
                                      bool flipX, bool flipY, bool opaque) {
    src = src.Intersect(picture.Bounds());
    IntRect dst = IntRect{x, y, src.width, src.height}.Intersect(clip_);
    Tint t(tint);
    if (dst.Empty() || t.Invisible()) return;
    const bool copy = opaque && t.Identity() && !flipX;  // opaque pixels cover, as Over would
    for (int dy = dst.y; dy < dst.yMax(); ++dy) {
        int sy = flipY ? src.yMax() - 1 - (dy - y) : src.y + (dy - y);
        int sx = flipX ? src.xMax() - 1 - (dst.x - x) : src.x + (dst.x - x);
        const std::uint32_t* in = picture.Row(sy) + sx;
        std::uint32_t* out = image_.Row(dy) + dst.x;
        if (copy)
            std::copy(in, in + dst.width, out);
        else if (t.Identity())
            flipX ? BlendRow<false, true>(in, out, dst.width, t)
                  : BlendRow<false, false>(in, out, dst.width, t);
        else
            flipX ? BlendRow<true, true>(in, out, dst.width, t)
                  : BlendRow<true, false>(in, out, dst.width, t);
    }
}

void FrameBuffer::BlitRotated(const PixelImage& picture, IntRect src, Rect dst, float degrees, Vec2 pivot,
                              Color tint, bool flipX, bool flipY) {
    src = src.Intersect(picture.Bounds());
    if (src.Empty() || dst.width <= 0 || dst.height <= 0) return;
    Tint t(tint);
    if (t.Invisible()) return;
    const bool identity = t.Identity();
    // Each screen pixel is mapped back by the inverse of the turn RotatedArea makes.
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    IntRect whole = RotatedArea(dst, degrees, pivot), area = whole.Intersect(clip_);
    // The picture position sampled for a screen point is affine in it, so each row steps by a
    // constant in 16.16 fixed point.
    float kx = src.width / dst.width, ky = src.height / dst.height;
    auto texel = [&](float qx, float qy) {
        float dx = qx - pivot.x, dy = qy - pivot.y;
        float u = (pivot.x + dx * c - dy * s - dst.x) * kx, v = (pivot.y + dx * s + dy * c - dst.y) * ky;
        return Vec2(src.x + (flipX ? src.width - u : u), src.y + (flipY ? src.height - v : v));
    };
    constexpr float kOne = 65536;
    auto fixed = [](float f) { return static_cast<int>(std::lround(f * kOne)); };
    Vec2 step = texel(1, 0) - texel(0, 0);
    int du = fixed(step.x), dv = fixed(step.y);
    int minU = fixed(src.x - 1.0f), maxU = fixed(src.xMax() + 1.0f);
    int minV = fixed(src.y - 1.0f), maxV = fixed(src.yMax() + 1.0f);
    for (int y = area.y; y < area.yMax(); ++y) {
        std::uint32_t* out = image_.Row(y);
        // Stepped from the unclipped left edge, so that the clip does not move the samples.
        Vec2 start = texel(whole.x + 0.5f, y + 0.5f);
        int skip = area.x - whole.x;
        int u = fixed(start.x) + skip * du, v = fixed(start.y) + skip * dv;
        for (int x = area.x; x < area.xMax(); ++x, u += du, v += dv) {
            if (u < minU || u > maxU || v < minV || v > maxV) continue;
            std::uint32_t p = Sample(picture, src, u >> 8, v >> 8);
            if (!p) continue;
            if (!identity) p = t.Apply(p);
            out[x] = p >> 24 == 255 ? p : Over(p, out[x]);  // opaque covers, as Over would
        }
    }
}

IntRect FrameBuffer::RotatedArea(Rect dst, float degrees, Vec2 pivot) {
    // Seen on a y-down screen, a counter-clockwise turn by a maps offset (x, y) to
    // (x cos a + y sin a, -x sin a + y cos a).
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    auto forward = [&](Vec2 p) {
        Vec2 d = p - pivot;
        return pivot + Vec2(d.x * c + d.y * s, -d.x * s + d.y * c);
    };
    Vec2 corners[4] = {forward(dst.min()), forward({dst.xMax(), dst.y}), forward(dst.max()),
                       forward({dst.x, dst.yMax()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
    return {x0, y0, static_cast<int>(std::ceil(hi.x)) - x0, static_cast<int>(std::ceil(hi.y)) - y0};
}

TW_PIXEL_LOOPS void FrameBuffer::BlitScaled(const PixelImage& picture, IntRect src, IntRect dst, Color tint,
                                            bool flipX, bool flipY) {
    src = src.Intersect(picture.Bounds());
    IntRect area = dst.Intersect(clip_);
    Tint t(tint);
    if (src.Empty() || area.Empty() || t.Invisible()) return;
    const Taps across = AxisTaps(area.x, area.xMax(), dst.x, dst.width, src.x, src.width, flipX);
    const Taps down = AxisTaps(area.y, area.yMax(), dst.y, dst.height, src.y, src.height, flipY);
    const int count = across.size();
    bool identity = t.Identity();
    // A picture row mixed across is the same for every frame row that samples it: a stretched picture
    // reuses it for several rows, so each is mixed once.
    struct MixedRow {
        int source = -1;
        bool opaque = false;
        std::vector<std::uint32_t> pixels;
    };
    MixedRow rows[2];
    std::vector<std::uint32_t> mixed(count);
    // Makes the row `source` ready without giving up the one `keep` (the other row of the pair).
    auto mixedRow = [&](int source, int keep) -> const MixedRow& {
        for (MixedRow& row : rows)
            if (row.source == source) return row;
        MixedRow& row = rows[0].source == keep ? rows[1] : rows[0];
        row.source = source;
        row.pixels.resize(count);
        const std::uint32_t* in = picture.Row(source);
        const int *first = across.first.data(), *second = across.second.data();
        const std::uint32_t* weight = across.weight.data();
        std::uint32_t *out = row.pixels.data(), *right = mixed.data();
        // Picked out first, then mixed in a loop that vectorises.
        for (int i = 0; i < count; ++i) out[i] = in[first[i]], right[i] = in[second[i]];
        std::uint32_t alpha = 0xFF000000u;
        for (int i = 0; i < count; ++i) {
            out[i] = Mix(out[i], right[i], weight[i]);
            alpha &= out[i];
        }
        row.opaque = alpha == 0xFF000000u;
        return row;
    };
    for (int y = area.y; y < area.yMax(); ++y) {
        const int sy = y - area.y, first = down.first[sy], second = down.second[sy];
        const std::uint32_t weight = down.weight[sy];
        const MixedRow& upperRow = mixedRow(first, second);
        const MixedRow& lowerRow = weight != 0 && first != second ? mixedRow(second, first) : upperRow;
        std::uint32_t* out = image_.Row(y) + area.x;
        // Opaque rows mix to opaque pixels, which cover the frame: they are mixed straight into it.
        const bool covers = identity && upperRow.opaque && lowerRow.opaque;
        const std::uint32_t *upper = upperRow.pixels.data(), *lower = lowerRow.pixels.data();
        const std::uint32_t* in = upper;
        if (&lowerRow != &upperRow) {
            std::uint32_t* to = covers ? out : mixed.data();
            for (int i = 0; i < count; ++i) to[i] = Mix(upper[i], lower[i], weight);
            in = to;
        }
        if (covers) {
            if (in != out) std::copy(in, in + count, out);
        } else if (identity) {
            BlendRow<false, false>(in, out, count, t);
        } else {
            BlendRow<true, false>(in, out, count, t);
        }
    }
}

void FrameBuffer::BlitRadial(const PixelImage& picture, int x, int y, float amount, int origin,
                             bool clockwise, Color tint) {
    amount = math::Clamp01(amount);
    IntRect dst = IntRect{x, y, picture.Width(), picture.Height()}.Intersect(clip_);
    Tint t(tint);
    if (dst.Empty() || amount <= 0 || t.Invisible()) return;
    // On a y-down screen atan2 grows clockwise; angles count from the origin's direction. The sweep
    // is cut in the rectangle's own proportions, and its two edges are antialiased by the pixel's
    // distance to them.
    static constexpr float kOriginAngle[4] = {kPi / 2, 0, -kPi / 2, kPi};
    float start = kOriginAngle[std::clamp(origin, 0, 3)], sweep = amount * 2 * kPi;
    float hw = picture.Width() / 2.0f, hh = picture.Height() / 2.0f;
    for (int dy = dst.y; dy < dst.yMax(); ++dy) {
        const std::uint32_t* in = picture.Row(dy - y);
        std::uint32_t* out = image_.Row(dy);
        float py = dy - y + 0.5f - hh;
        for (int dx = dst.x; dx < dst.xMax(); ++dx) {
            float px = dx - x + 0.5f - hw;
            float angle = std::atan2(py / hh, px / hw) - start;
            angle = math::Repeat(clockwise ? angle : -angle, 2 * kPi);
            float past =
                angle < sweep ? std::min(angle, sweep - angle) : -std::min(angle - sweep, 2 * kPi - angle);
            float distance = std::hypot(px, py) * std::sin(std::clamp(past, -kPi / 2, kPi / 2));
            float coverage = amount >= 1 ? 1 : math::Clamp01(0.5f + distance);
            if (coverage <= 0) continue;
            std::uint32_t p = t.Apply(in[dx - x]);
            out[dx] =
                Over(coverage < 1 ? Cover(p, static_cast<std::uint32_t>(coverage * 255 + 0.5f)) : p, out[dx]);
        }
    }
}

}  // namespace engine
