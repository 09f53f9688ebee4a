// The engine's renderer. Everything is drawn by the software frame buffer, so a window and a headless
// run produce the same pixels and any frame can be saved as PNG; a window shows each finished frame
// through the SDL video backend. With damage tracking (a window) a frame's draws are kept and
// compared with the last frame's, and only the pixels that may differ are drawn again and shown.
// Coordinates are window pixels, origin top-left, y downwards: a Rect passed here is
// (left, top, width, height).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/VideoDevice.hpp"
#include "engine/render/DamageRegion.hpp"
#include "engine/render/DrawCommand.hpp"
#include "engine/render/FrameBuffer.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/TextRenderer.hpp"

namespace engine {

struct DrawOptions {
    Color tint = Color::White();
    float rotation = 0;                        // degrees, counter-clockwise as seen
    std::optional<Vec2> pivot = std::nullopt;  // window pixels; unset: the rectangle's centre
    bool flipX = false, flipY = false;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillOptions {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // radial fills; they ignore rotation
};

class Renderer {
  public:
    static constexpr int kMaxSide = 8192;

    // `assetsRoot` is the folder that sprite manifests and their PNG paths are relative to.
    explicit Renderer(std::string assetsRoot);

    bool InitWindow(const std::string& title = "Tumblewick", int width = 1280, int height = 720);
    // A frame of width×height in memory, no window and no video driver.
    bool InitHeadless(int width, int height);
    void Shutdown();
    bool HasWindow() const { return video_.IsOpen(); }
    VideoDevice& Video() { return video_; }
    // Follows the window as it is resized.
    Vec2 ScreenSize() const;

    // Off (the default), every draw lands in the frame at once and every frame is shown whole. On,
    // draws are kept until EndFrame, which draws and shows only where this frame differs from the
    // last; a frame like the last one is neither drawn nor shown.
    void SetDamageTracking(bool on);
    bool DamageTracking() const { return tracking_; }
    // The next frame is drawn and shown whole (a new scene, a language change; a resize does it itself).
    void Invalidate() { whole_ = true; }
    // The drawable that the draws which follow belong to, so that its changes and its order are followed.
    void SetOwner(const void* owner) { owner_ = owner; }

    // Starts a frame at the current screen size; an unbalanced clip stack is reported and reset.
    void BeginFrame(Color clear);
    // Shows the frame in the window; the frame stays readable until the next BeginFrame.
    void EndFrame();
    // The rectangles the last EndFrame drew and showed; none when nothing changed.
    const std::vector<IntRect>& LastDamage() const { return damage_; }
    // Right after EndFrame: that frame drawn whole from its kept draws, to check a damage-tracked
    // frame against (without damage tracking, the frame itself).
    Texture2D RenderWhole() const;
    // Right after EndFrame: whether the frame shown is pixel for pixel that frame drawn whole.
    bool MatchesWholeRedraw() const;

    // A sprite stretched over `dst`; no sprite draws a plain rectangle in the tint (as an empty Image does).
    void DrawSprite(const Sprite* sprite, Rect dst, const DrawOptions& options = {});
    // Nine-sliced with the sprite's borders: corners keep their size, edges and middle stretch.
    // borderScale: window pixels per picture pixel of the corners.
    void DrawSliced(const Sprite* sprite, Rect dst, const DrawOptions& options = {}, float borderScale = 1);
    // Only `fill.amount` of the sprite, revealed as `fill` says.
    void DrawFilled(const Sprite* sprite, Rect dst, const FillOptions& fill, const DrawOptions& options = {});
    void FillRect(Rect rect, Color color);
    void DrawRect(Rect rect, Color color, float thickness = 1);
    void FillRoundedRect(Rect rect, float radius, Color color);
    // Answers the font size used (the auto-size answer when style.autoSize).
    int DrawText(std::string_view text, Rect rect, const TextStyle& style);

    // Drawing stays inside the intersection of the pushed rectangles.
    void PushClip(Rect rect);
    void PopClip();

    // The current frame, rows from the top.
    Texture2D ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;

    Fonts& GetFonts() { return fonts_; }
    SpriteLibrary& Sprites() { return sprites_; }
    TextRenderer& Text() { return text_; }

  private:
    void Draw(const Sprite* sprite, Rect dst, const DrawOptions& options, const SliceBorder& slice,
              const FillOptions* fill);
    // Draws at once or keeps the draw; `reach` is what it may touch before the clip.
    void Submit(DrawCommand command, IntRect reach);
    IntRect CurrentClip() const { return clips_.empty() ? frame_.Image().Bounds() : clips_.back(); }
    // Marks what differs from the last frame's draws: the old and new bounds of every drawable
    // whose draws changed or moved in the order, and of those that came or went.
    void FindDamage();
    FrameBuffer DrawWhole() const;

    Fonts fonts_;
    SpriteLibrary sprites_;
    TextRenderer text_;
    VideoDevice video_;
    FrameBuffer frame_;
    std::vector<IntRect> clips_;

    bool tracking_ = false, whole_ = true;
    const void* owner_ = nullptr;
    std::uint64_t frames_ = 0;  // frames begun, for pictures to tell a steady size from one in passing
    Color clear_, lastClear_;
    std::vector<DrawCommand> commands_, last_;
    DamageRegion region_;
    std::vector<IntRect> damage_;
};

}  // namespace engine
