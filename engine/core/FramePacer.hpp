// When the window's frame loop runs its next frame. Frames come sixty a second while the screen changes
// or a person touches it; once the screen has stood still for a while, the loop waits for input and
// runs a frame only every tenth of a second, so that a still menu costs next to nothing. Timers,
// routines, tweens and sound follow the real clock either way: a slow frame just advances them further.
#pragma once

namespace engine {

class FramePacer {
  public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kIdleFrame = 0.1;
    // How long the screen stands still, with no input, before frames slow down.
    static constexpr double kSettle = 0.5;
    // The longest step a frame advances the clocks by: more real time than that is a stall.
    static constexpr double kMaxStep = 0.25;

    // After each frame: the real time it advanced, whether it changed the screen, whether input came.
    void FrameDone(double seconds, bool changedScreen, bool hadInput);
    // Whether the loop may wait for input instead of running frames sixty a second.
    bool Idle() const { return stillFor_ >= kSettle; }
    // The time from one frame's start to the next.
    double Step() const { return Idle() ? kIdleFrame : kFrame; }

  private:
    double stillFor_ = 0;
};

}  // namespace engine
