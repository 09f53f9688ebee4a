// One draw of a frame, kept with everything needed to do it again: the renderer keeps a frame's
// draws, compares them with the last frame's to find what changed, and redraws only there.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/PixelImage.hpp"

namespace engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, RoundedFill, Blit, Scaled, Rotated, Radial };
    Kind kind = Kind::Fill;
    const void* owner = nullptr;  // the drawable it belongs to (its order and changes are tracked)
    IntRect bounds;               // every pixel it may touch, inside `clip`
    IntRect clip;
    Color color;  // the fill colour, or the tint of a picture

    // Pictures: what is sampled (valid for this frame only) and what keeps it alive until drawn.
    const PixelImage* image = nullptr;
    std::shared_ptr<const void> keep;
    // Which picture version it is: a texture's or a label's serial, 0 for a plain white square.
    std::uint64_t picture = 0;
    int imageWidth = 0, imageHeight = 0;
    bool opaque = false;  // the picture has no transparent pixel

    IntRect src, at;  // Blit: the top-left of `at`; Scaled: all of it; Radial: the top-left
    Rect where;       // Rotated: the rectangle before it turns; RoundedFill: the rectangle
    Vec2 pivot;
    float degrees = 0, amount = 0, radius = 0;
    float sliceScale = 1;  // a nine-sliced picture's corner scale: the same picture drawn otherwise
    int origin = 0;
    bool clockwise = false, flipX = false, flipY = false;

    // Whether it paints every pixel of `area` with opaque colour, so that nothing drawn before shows there.
    bool Covers(IntRect area) const {
        bool solid = kind == Kind::Fill || ((kind == Kind::Blit || kind == Kind::Scaled) && opaque);
        return solid && std::lround(math::Clamp01(color.a) * 255) == 255 && bounds.Intersect(area) == area;
    }

    // Whether drawing both gives the same pixels (pointers differ from frame to frame, so they are
    // left out: the serial and the size say which picture it is).
    bool SamePixels(const DrawCommand& o) const {
        return kind == o.kind && bounds == o.bounds && clip == o.clip && color == o.color &&
               picture == o.picture && imageWidth == o.imageWidth && imageHeight == o.imageHeight &&
               src == o.src && at == o.at && where == o.where && pivot == o.pivot && degrees == o.degrees &&
               amount == o.amount && radius == o.radius && sliceScale == o.sliceScale && origin == o.origin &&
               clockwise == o.clockwise && flipX == o.flipX && flipY == o.flipY;
    }
};

}  // namespace engine
