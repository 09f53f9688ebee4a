/*
 * Drains SDL's queue on each pump, turning a quit into a false result and window visibility into
 * engine pauses, and hands every event on to SdlInput. Between pumps a caller can sleep until
 * input or a deadline.
 */
#include "engine/platform/sdl/SdlEvents.hpp"

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/platform/sdl/SdlInput.hpp"

namespace engine {

bool SdlEvents::Pump(bool& hadEvents) {
    SDL_Event event;
    bool open = true;
    hadEvents = false;
    while (SDL_PollEvent(&event)) {
        hadEvents = true;
        // The loop runs on after a quit, so events queued behind it are still handled.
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

void SdlEvents::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    // Rounding up turns a remainder of 0.3 ms into a 1 ms wait; cut to 0, it would return at once,
    // before the deadline.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The event stays queued for the next Pump.
    if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

}  // namespace engine
