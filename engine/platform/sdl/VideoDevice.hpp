// The SDL video backend. Implements: a resizable window, the window's size in pixels as it is
// resized, and showing the changed rectangles of a finished frame of premultiplied ARGB pixels.
// Frames go to the window's own surface by default, which needs no GL stack (no GPU driver threads,
// no GL memory); TUMBLEWICK_PRESENT=texture shows them through an SDL_Renderer texture instead
// (accelerated when the system has it), for machines where that measures better.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/PixelImage.hpp"

namespace engine {

class VideoDevice {
  public:
    VideoDevice() = default;
    ~VideoDevice() { Close(); }
    VideoDevice(const VideoDevice&) = delete;
    VideoDevice& operator=(const VideoDevice&) = delete;

    bool Open(const std::string& title, int width, int height);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    // Whether frames go through an SDL_Renderer texture rather than the window's surface.
    bool UsesTexture() const { return renderer_ != nullptr; }

    // The drawable size in pixels; zero while closed.
    IntRect Size() const;
    // Shows the parts `changed` of `frame` (the texture path always shows all of it).
    void Present(const PixelImage& frame, const std::vector<IntRect>& changed);
    // Whether the window was uncovered or resized since the last call: then all of it must be shown.
    bool TakeExposed();

  private:
    void PresentTexture(const PixelImage& frame);
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool videoStarted_ = false;
    bool exposed_ = false;
};

}  // namespace engine
