#include "engine/platform/sdl/SdlEvents.hpp"

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/sdl/SdlInput.hpp"

namespace engine {

bool SdlEvents::Pump() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Engine::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Engine::SetPaused(false);
                    break;
                default:
                    break;
            }
        }
        SdlInput::Translate(event);
    }
    return open;
}

}  // namespace engine
