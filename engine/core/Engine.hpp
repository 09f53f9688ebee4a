// The frame loop. One frame, in this fixed order:
//   input events → Start of new components → physics triggers → Update → delayed calls and routines
//   → tweens → LateUpdate → layout → render → end-of-frame routines → destroys and scene activation.
// The rooms of the engine (input, physics, tweens, layout, render, audio) plug into their step.
#pragma once
#include <functional>
#include <string>

namespace engine {

enum class FrameStep { Input, Physics, Tweens, Layout, Render, Audio };

class Engine {
  public:
    // The room's work for its step of every frame (registered once at start-up, in engine/Rooms.cpp).
    static void SetStep(FrameStep step, std::function<void()> work);

    // Runs one frame after `realDelta` seconds of real time.
    static void Frame(float realDelta);

    // The app loses or regains the foreground (pause and focus notices).
    static void SetPaused(bool paused);
    // Quits as a user would: focus and pause notices, the quit notice, then the store is written.
    static void Shutdown();

    // Tests: drops every object, routine, load and clock value.
    static void Reset();
};

}  // namespace engine
