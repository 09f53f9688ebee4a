/*
 * Turns SDL mouse, finger and key events into calls on Input, with positions in screen pixels and
 * y pointing up. Translate picks the event type and leans on the helpers for the position, the
 * pointer's source and the key code. It keeps no state of its own, so the order of the Inject
 * calls is the order of the events.
 */
#include "engine/platform/sdl/SdlInput.hpp"

#include <cstdint>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

// SDL counts y down from the top: on a screen 600 high, a click at y 50 becomes 550.
Vec2 FromWindow(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// SDL gives finger positions as fractions of the window, so they are scaled here: on 800 by 600,
// (0.25, 0.25) becomes (200, 450).
Vec2 FromFinger(const SDL_TouchFingerEvent& f) {
    return {f.x * Screen::width(), (1.0f - f.y) * Screen::height()};
}

// Finger ids are kept non-negative so they never meet the mouse's or the script's source.
Input::Source FingerSource(const SDL_TouchFingerEvent& f) {
    // Clearing the top bit maps an id of -1 to INT64_MAX and leaves ids that are already
    // non-negative unchanged.
    return static_cast<Input::Source>(static_cast<std::uint64_t>(f.fingerId) & INT64_MAX);
}

KeyCode Key(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace

bool SdlInput::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A skipped button event still returns true: the result tells the kind of event, not
            // whether Input received anything.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectPointerDown(Input::kMouse, FromWindow(e.button.x, e.button.y));
            else
                Input::InjectPointerUp(Input::kMouse, FromWindow(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectPointerMove(Input::kMouse, FromWindow(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
            Input::InjectPointerDown(FingerSource(e.tfinger), FromFinger(e.tfinger));
            return true;
        case SDL_FINGERMOTION:
            Input::InjectPointerMove(FingerSource(e.tfinger), FromFinger(e.tfinger));
            return true;
        case SDL_FINGERUP:
            Input::InjectPointerUp(FingerSource(e.tfinger), FromFinger(e.tfinger));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys make SDL send further key-down events marked as repeats; dropping them
            // leaves one press and one release for each key.
            if (KeyCode key = Key(e.key.keysym.sym); key != KeyCode::None && !e.key.repeat)
                Input::InjectKey(key, e.type == SDL_KEYDOWN);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
