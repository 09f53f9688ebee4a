// Draws the UI: every active canvas by sorting order (camera and world canvases under screen-overlay
// ones), its graphics in hierarchy order, each clipped by the rect masks above it and faded by the
// canvas groups. It also holds the renderer the UI measures text and looks sprites up with.
#pragma once
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class Graphic;
class Renderer;

// Where a graphic's rectangle lands: window pixels, origin top-left, y down (as the renderer takes
// them), turned by `rotation` degrees counter-clockwise about its centre.
struct ScreenPlacement {
    Rect rect;
    float rotation = 0;
    bool flipX = false, flipY = false;
};

class CanvasDrawPass {
  public:
    static void SetRenderer(Renderer* renderer);
    static Renderer* renderer();

    // The canvases into the renderer's current frame.
    static void Draw(Renderer& renderer);
    // A whole frame at the screen's size (a window's size becomes the screen's; a headless frame
    // follows the screen): the main camera's background colour, then the canvases.
    static void RenderFrame(Renderer& renderer);
    // The current state drawn (headless) or the last frame shown (window), written as PNG.
    static bool SaveScreenshot(const std::string& path);
    // The next frame is drawn whole, not only where it changed (a new scene does this by itself).
    static void Invalidate();

    // Where a rectangle in the graphic's local space lands on the screen.
    static ScreenPlacement Place(const Graphic& graphic, Rect local);
};

}  // namespace engine
