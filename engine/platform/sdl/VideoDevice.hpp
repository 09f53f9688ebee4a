// The SDL video backend. Implements: a resizable window with an SDL_Renderer (accelerated when the
// system has it, software otherwise), the window's size in pixels as it is resized, and presenting a
// finished frame of premultiplied ARGB pixels through one streaming texture.
#pragma once
#include <SDL.h>

#include <string>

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
    bool IsOpen() const { return renderer_ != nullptr; }
    SDL_Window* Window() const { return window_; }

    // The drawable size in pixels; zero while closed.
    IntRect Size() const;
    void Present(const PixelImage& frame);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool videoStarted_ = false;
};

}  // namespace engine
