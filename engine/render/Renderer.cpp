#include "engine/render/Renderer.hpp"

#include "engine/core/Check.hpp"

namespace engine {

Renderer::Renderer(std::string assetsRoot) : sprites_(fonts_), text_(fonts_) {
    sprites_.SetAssetsRoot(std::move(assetsRoot));
}

bool Renderer::InitWindow(const std::string& title, int width, int height) {
    TW_CHECK(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide,
             "[Renderer.InitWindow] bad window size " + std::to_string(width) + "x" + std::to_string(height),
             false);
    if (!video_.Open(title, width, height)) return false;
    IntRect size = video_.Size();
    frame_.Resize(size.width, size.height);
    return true;
}

bool Renderer::InitHeadless(int width, int height) {
    TW_CHECK(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide,
             "[Renderer.InitHeadless] bad frame size " + std::to_string(width) + "x" + std::to_string(height),
             false);
    video_.Close();
    frame_.Resize(width, height);
    return true;
}

void Renderer::Shutdown() {
    video_.Close();
    frame_.Resize(0, 0);
    clips_.clear();
}

Vec2 Renderer::ScreenSize() const {
    IntRect size = video_.IsOpen() ? video_.Size() : frame_.Image().Bounds();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void Renderer::BeginFrame(Color clear) {
    if (video_.IsOpen()) {
        IntRect size = video_.Size();
        if (size.width != frame_.Width() || size.height != frame_.Height())
            frame_.Resize(size.width, size.height);
    }
    if (!clips_.empty()) {
        Log::Warning("[Renderer.BeginFrame] " + std::to_string(clips_.size()) +
                     " clip rectangle(s) never popped");
        clips_.clear();
    }
    frame_.SetClip(frame_.Image().Bounds());
    frame_.Clear(clear);
}

void Renderer::EndFrame() {
    if (video_.IsOpen()) video_.Present(frame_.Image());
    text_.EndFrame();
}

void Renderer::DrawSprite(const Sprite* sprite, Rect dst, const DrawOptions& options) {
    Draw(sprite, dst, options, {}, nullptr);
}

void Renderer::DrawSliced(const Sprite* sprite, Rect dst, const DrawOptions& options) {
    Draw(sprite, dst, options, sprite ? sprite->border : SliceBorder{}, nullptr);
}

void Renderer::DrawFilled(const Sprite* sprite, Rect dst, const FillOptions& fill,
                          const DrawOptions& options) {
    Draw(sprite, dst, options, {}, &fill);
}

void Renderer::Draw(const Sprite* sprite, Rect dst, const DrawOptions& options, const SliceBorder& slice,
                    const FillOptions* fill) {
    IntRect box = PixelRect(dst);
    if (box.Empty()) return;
    bool rotated = std::abs(options.rotation) > 0.01f;
    bool radial = fill && fill->method == FillMethod::Radial360;
    bool picture = sprite && sprite->texture && sprite->texture->Width() > 0;
    // A plain rectangle needs no picture unless it is turned or cut by a sweep.
    PixelImage plain;
    if (!picture && (rotated || radial)) plain = PixelImage(box.width, box.height, 0xffffffff);
    Texture2D::DrawSource source = picture ? sprite->texture->ForDrawing(box.width, box.height, slice, radial)
                                           : Texture2D::DrawSource{plain, true};
    const PixelImage& image = source.image;
    if (radial) {
        frame_.BlitRadial(image, box.x, box.y, fill->amount, fill->origin, fill->clockwise, options.tint);
        return;
    }
    IntRect part{0, 0, box.width, box.height};  // which pixels of the rectangle show
    if (fill) {
        float amount = math::Clamp01(fill->amount);
        if (fill->method == FillMethod::Horizontal) {
            part.width = static_cast<int>(std::lround(box.width * amount));
            if (fill->origin == 1) part.x = box.width - part.width;
        } else {
            part.height = static_cast<int>(std::lround(box.height * amount));
            if (fill->origin == 0) part.y = box.height - part.height;
        }
    }
    // A flip mirrors the visible part within the rectangle, as a negative scale would.
    IntRect at{box.x + part.x, box.y + part.y, part.width, part.height};
    if (options.flipX) at.x = box.x + box.xMax() - at.xMax();
    if (options.flipY) at.y = box.y + box.yMax() - at.yMax();
    if (at.Empty()) return;
    // The same part in the picture's own pixels when it is a mip level, not an exact copy.
    IntRect src = part;
    if (!source.exact) {
        auto scale = [](int v, int from, int to) {
            return static_cast<int>(std::lround(static_cast<float>(v) * to / from));
        };
        int x0 = scale(part.x, box.width, image.Width()), y0 = scale(part.y, box.height, image.Height());
        src = {x0, y0, std::max(1, scale(part.xMax(), box.width, image.Width()) - x0),
               std::max(1, scale(part.yMax(), box.height, image.Height()) - y0)};
    }
    if (rotated) {
        Rect where{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                   static_cast<float>(at.height)};
        frame_.BlitRotated(image, src, where, options.rotation, options.pivot.value_or(dst.center()),
                           options.tint, options.flipX, options.flipY);
    } else if (!picture) {
        frame_.FillRect(at, options.tint);
    } else if (source.exact) {
        frame_.Blit(image, src, at.x, at.y, options.tint, options.flipX, options.flipY);
    } else {
        frame_.BlitScaled(image, src, at, options.tint, options.flipX, options.flipY);
    }
}

void Renderer::FillRect(Rect rect, Color color) {
    frame_.FillRect(PixelRect(rect), color);
}

void Renderer::DrawRect(Rect rect, Color color, float thickness) {
    IntRect r = PixelRect(rect);
    int t =
        std::clamp(static_cast<int>(std::lround(thickness)), 1, std::max(1, std::min(r.width, r.height) / 2));
    frame_.FillRect({r.x, r.y, r.width, t}, color);
    frame_.FillRect({r.x, r.yMax() - t, r.width, t}, color);
    frame_.FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    frame_.FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

void Renderer::FillRoundedRect(Rect rect, float radius, Color color) {
    frame_.FillRoundedRect(rect, radius, color);
}

int Renderer::DrawText(std::string_view text, Rect rect, const TextStyle& style) {
    const TextRenderer::Label& label = text_.Prepare(text, style, rect.size());
    int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    float roomX = rect.width - label.image.Width(), roomY = rect.height - label.image.Height();
    float x = rect.x + roomX * column / 2, y = rect.y + roomY * row / 2;
    frame_.Blit(label.image, label.image.Bounds(), static_cast<int>(std::lround(x)),
                static_cast<int>(std::lround(y)), Color::White().WithAlpha(style.color.a));
    return label.fontSize;
}

void Renderer::PushClip(Rect rect) {
    IntRect clip = PixelRect(rect).Intersect(clips_.empty() ? frame_.Image().Bounds() : clips_.back());
    clips_.push_back(clip);
    frame_.SetClip(clip);
}

void Renderer::PopClip() {
    TW_CHECK(!clips_.empty(), "[Renderer.PopClip] no clip rectangle to pop");
    clips_.pop_back();
    frame_.SetClip(clips_.empty() ? frame_.Image().Bounds() : clips_.back());
}

Texture2D Renderer::ReadPixels() const {
    const PixelImage& image = frame_.Image();
    return Texture2D(image.Width(), image.Height(), image.ToRgba());
}

bool Renderer::SaveScreenshot(const std::string& path) const {
    TW_CHECK(frame_.Width() > 0, "[Renderer.SaveScreenshot] no frame: call InitWindow or InitHeadless first",
             false);
    return ReadPixels().EncodeToPNGFile(path);
}

}  // namespace engine
