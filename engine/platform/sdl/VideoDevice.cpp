/*
 * Owns the SDL window and shows finished frames in it, through either the window's surface or a
 * streaming texture. Open chooses the path once, and from then on a non-null renderer_ is what
 * marks the texture path for Size and Present. An event watch notes when the window was uncovered
 * or resized, and TakeExposed hands that note over once. Close undoes whatever part of Open
 * succeeded, so it serves failed opens, reopening and destruction alike.
 */
#include "engine/platform/sdl/VideoDevice.hpp"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

bool VideoDevice::Open(const std::string& title, int width, int height) {
    // Opening twice starts afresh; without this the earlier window and event watch would be lost
    // track of.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("[VideoDevice.Open] no video: ") + SDL_GetError());
        return false;
    }
    // Set before the window is made, so that Close gives the video subsystem back even when the
    // window fails.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    const char* present = std::getenv("TUMBLEWICK_PRESENT");
    // Only the exact value "texture" picks the renderer. The hint set below has to come before the
    // first SDL_GetWindowSurface, since SDL reads it when it creates the window's framebuffer.
    bool texture = present && std::string(present) == "texture";
    // Left to itself, SDL backs a window surface on X11 with a GL texture: that is the stack to avoid.
    if (!texture) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (window_ && texture) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without acceleration a software renderer is tried; if that fails too, renderer_ stays
        // null and frames take the surface path.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) Log::Warning(std::string("[VideoDevice.Open] no SDL renderer: ") + SDL_GetError());
    }
    // Asking for the surface here makes a window that cannot be drawn to fail in Open and not at
    // the first frame. With a renderer it is never asked for, as SDL does not allow both on one
    // window.
    if (!window_ || (!renderer_ && !SDL_GetWindowSurface(window_))) {
        Log::Error(std::string("[VideoDevice.Open] cannot open a window: ") + SDL_GetError());
        // Comes after the log line, because SDL calls made while closing may replace the error
        // text.
        Close();
        return false;
    }
    SDL_AddEventWatch(&VideoDevice::WatchEvents, this);
    return true;
}

// SDL calls this as events are added to the queue, so the device learns of them without taking
// them from whoever polls. Events of other windows are told apart by their id, and SDL ignores a
// watch's return value.
int VideoDevice::WatchEvents(void* self, SDL_Event* event) {
    auto* device = static_cast<VideoDevice*>(self);
    if (event->type == SDL_WINDOWEVENT && device->window_ &&
        event->window.windowID == SDL_GetWindowID(device->window_)) {
        Uint8 what = event->window.event;
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) device->exposed_ = true;
    }
    return 0;
}

bool VideoDevice::TakeExposed() {
    return std::exchange(exposed_, false);
}

void VideoDevice::Close() {
    // The watch holds a pointer to this object, so it goes first. Then the texture goes before its
    // renderer, the renderer before its window, and the video subsystem last.
    if (window_) SDL_DelEventWatch(&VideoDevice::WatchEvents, this);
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
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (window_)
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {0, 0, w, h};
}

void VideoDevice::Present(const PixelImage& frame, const std::vector<IntRect>& changed) {
    if (!window_ || frame.Width() == 0 || frame.Height() == 0) return;
    if (renderer_) return PresentTexture(frame);
    // The window surface is remade after a resize; asking for it each frame picks the new one up.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        Log::Error(std::string("[VideoDevice.Present] no window surface: ") + SDL_GetError());
        return;
    }
    std::vector<SDL_Rect> rects;
    const SDL_Rect bounds{0, 0, frame.Width(), frame.Height()};
    // Clipping to the frame keeps the row copies below inside both buffers: {-10, 0, 50, 50}
    // becomes {0, 0, 40, 50}, and a rectangle wholly outside is dropped.
    for (const IntRect& r : changed) {
        SDL_Rect rect{r.x, r.y, r.width, r.height};
        if (SDL_IntersectRect(&rect, &bounds, &rect)) rects.push_back(rect);
    }
    // The frame is opaque where it is shown, so its premultiplied pixels are plain ARGB: a surface of
    // that layout (with or without alpha, as X11's is) takes them row by row as they are.
    const Uint32 layout = surface->format->format;
    // The direct copy needs equal sizes, because the rectangles are clipped to the frame and not
    // to the surface. Any other size or layout goes through SDL's blit, which clips and converts.
    if ((layout == SDL_PIXELFORMAT_ARGB8888 || layout == SDL_PIXELFORMAT_RGB888) &&
        surface->w == frame.Width() && surface->h == frame.Height() && !SDL_MUSTLOCK(surface)) {
        for (const SDL_Rect& r : rects)
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(y) * surface->pitch +
                                static_cast<std::ptrdiff_t>(r.x) * 4,
                            frame.Row(y) + r.x, static_cast<std::size_t>(r.w) * 4);
    } else if (SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
                   const_cast<std::uint32_t*>(frame.Pixels().data()), frame.Width(), frame.Height(), 32,
                   frame.Width() * 4, SDL_PIXELFORMAT_ARGB8888)) {
        // A surface with alpha blends by default; here the pixels must replace what the window
        // showed. SDL only borrows the frame's memory, so freeing the source leaves the frame
        // intact.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        // Each rectangle is copied because SDL_BlitSurface writes the clipped result into its
        // destination argument, and `rects` is still needed for the update.
        for (SDL_Rect rect : rects) SDL_BlitSurface(source, &rect, surface, &rect);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void VideoDevice::PresentTexture(const PixelImage& frame) {
    // The texture is kept from frame to frame and remade only when the frame's size changes. After
    // a failed creation texture_ is null, so the next frame tries again.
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
    // The whole frame is uploaded with a pitch of four bytes a pixel, then stretched over the
    // whole output.
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
