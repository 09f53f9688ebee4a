// The software rasteriser the renderer draws with, in a window and headless alike: premultiplied
// pictures blended into a premultiplied frame, with a clip rectangle. A pixel comes out the same
// whatever the clip, so a part of a frame can be drawn again on its own. Coordinates are pixels with the
// origin at the top-left and y growing downwards; engine::Rect values here mean (left, top, w, h).
#pragma once
#include "engine/render/PixelImage.hpp"

namespace engine {

// The pixels whose centres lie inside a rectangle, so that rectangles sharing an edge never overlap.
inline IntRect PixelRect(Rect r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.width)) - x0,
            static_cast<int>(std::lround(r.y + r.height)) - y0};
}

class FrameBuffer {
  public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { Resize(width, height); }

    // A new size clears the frame to transparent and the clip to the whole frame.
    void Resize(int width, int height);
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    const PixelImage& Image() const { return image_; }
    PixelImage& Image() { return image_; }

    // Drawing stays inside this rectangle (cut to the frame).
    void SetClip(IntRect clip) { clip_ = clip.Intersect(image_.Bounds()); }
    IntRect Clip() const { return clip_; }

    // Every pixel inside the clip becomes `color`.
    void Clear(Color color);
    void FillRect(IntRect rect, Color color);
    // Antialiased corners of the given radius.
    void FillRoundedRect(Rect rect, float radius, Color color);

    // The part `src` of a picture at its own size with its top-left at (x, y), multiplied by `tint`;
    // flips mirror the part in place. `opaque` says the picture has no transparent pixel, so that
    // untinted rows are copied rather than blended.
    void Blit(const PixelImage& picture, IntRect src, int x, int y, Color tint, bool flipX = false,
              bool flipY = false, bool opaque = false);
    // The part `src` stretched over `dst`, sampled bilinearly (for pictures not prepared at that size).
    void BlitScaled(const PixelImage& picture, IntRect src, IntRect dst, Color tint, bool flipX = false,
                    bool flipY = false);
    // The part `src` stretched over `dst` and turned by `degrees` (counter-clockwise as seen) about
    // `pivot`, sampled bilinearly so that edges stay soft.
    void BlitRotated(const PixelImage& picture, IntRect src, Rect dst, float degrees, Vec2 pivot, Color tint,
                     bool flipX = false, bool flipY = false);
    // The pixels a turned rectangle may touch, unclipped.
    static IntRect RotatedArea(Rect dst, float degrees, Vec2 pivot);
    // The picture at (x, y), shown only inside a sweep of `amount` × 360° around its centre that
    // starts at `origin` (0 bottom, 1 right, 2 top, 3 left) and turns clockwise or counter-clockwise.
    void BlitRadial(const PixelImage& picture, int x, int y, float amount, int origin, bool clockwise,
                    Color tint);

  private:
    PixelImage image_;
    IntRect clip_;
};

}  // namespace engine
