/*
 * Feeds hand-built SDL events to SdlInput::Translate and reads the outcome back through Input's
 * public queries. Injected events are checked after Input::NewFrame, so each test alternates
 * between translating and starting a frame.
 */
#include "engine/platform/sdl/SdlInput.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct SdlInputTest : ::testing::Test {
    test::Harness h;
    // The expected positions below are worked out from this 800 by 600 size.
    void SetUp() override { Screen::SetSize(800, 600); }
};

// Fills only the button member of the event union, so it suits button events and not motion. The
// default `which` of 0 stands for a real mouse, as it differs from SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
}  // namespace

TEST_F(SdlInputTest, TheMouseIsOneTouchWithYFlippedUp) {
    EXPECT_TRUE(SdlInput::Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)));
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Y is 600 - 50 = 550.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 550}));
    SdlInput::Translate(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, TouchSynthesisedMouseEventsAreSkippedAndFingersUseScreenFractions) {
    SdlInput::Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.25f;
    SdlInput::Translate(f);
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The position shows which event got through: the finger gives 0.25 * 800 = 200 and 0.75 * 600
    // = 450, while the mouse would have given (10, 590).
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{200, 450}));
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKeyAndRepeatsAreDropped) {
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SdlInput::Translate(Key(SDL_KEYDOWN, sym));
        // Comes before the release, so a repeat counted as a second press could leave the key held
        // after the single key-up.
        SdlInput::Translate(Key(SDL_KEYDOWN, sym, true));
        Input::NewFrame();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        SdlInput::Translate(Key(SDL_KEYUP, sym));
        Input::NewFrame();
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
        Input::NewFrame();
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "a repeat left the key held";
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(SdlInput::Translate(quit));
}
