// The SDL backend's input translation: SDL events become engine Input events.
// Implements: left mouse button and motion as one touch (touch-synthesised mouse events are skipped,
// the finger events already carry them), finger down/motion/up as touches, Escape and AC_BACK as the
// back key, Return/Space/Backspace/Tab/arrows as keys. Window coordinates are flipped to y up.
#pragma once
#include <SDL.h>

namespace engine {

class SdlInput {
  public:
    // Feeds `event` to Input; false when it is not an input event.
    static bool Translate(const SDL_Event& event);
};

}  // namespace engine
