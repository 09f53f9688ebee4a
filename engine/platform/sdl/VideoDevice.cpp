#include "engine/platform/sdl/VideoDevice.hpp"

#include "engine/core/Log.hpp"

namespace engine {

bool VideoDevice::Open(const std::string& title, int width, int height) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("[VideoDevice.Open] no video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("[VideoDevice.Open] cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    return true;
}

void VideoDevice::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr, renderer_ = nullptr, window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

IntRect VideoDevice::Size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

void VideoDevice::Present(const PixelImage& frame) {
    if (!renderer_ || frame.Width() == 0 || frame.Height() == 0) return;
    if (!texture_ || textureWidth_ != frame.Width() || textureHeight_ != frame.Height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame.Width(), frame.Height());
        textureWidth_ = frame.Width(), textureHeight_ = frame.Height();
        if (!texture_) {
            Log::Error(std::string("[VideoDevice.Present] no frame texture: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
