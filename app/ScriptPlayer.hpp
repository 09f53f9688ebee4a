// Plays a --play script against the running app: one step per frame, before the frame runs.
// Script coordinates are screen pixels from the top-left corner, as in a screenshot; `expect` lines
// check the app between commands and stop the run when they do not hold. A drag, hold or sweep
// followed by a hold or sweep leaves the finger down for it, so a script can carry a tool over an object
// and keep it there or scrub with it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayScript.hpp"

namespace Tumblewick::App {

class ScriptPlayer {
  public:
    struct Actions {
        // The first active object of that name, on the screen from the top-left corner.
        std::function<std::optional<engine::Rect>(const std::string& name)> areaOf;
        std::function<void(engine::Vec2 position, bool pressed)> pointer;
        std::function<void()> back;
        std::function<bool(const std::string& file)> screenshot;
        std::function<void()> quit;
        std::function<std::string()> activeScene;
        std::function<std::vector<std::string>()> eventsSinceStart;  // analytics event names, in order
        std::function<bool(const std::string& name)> objectActive;
        std::function<std::vector<std::string>()> openedUrls;  // addresses handed to the system, in order
    };

    ScriptPlayer(std::vector<ScriptCommand> commands, Actions actions);
    // Runs what is due at this frame; answers false once a command failed (the run should stop).
    bool Tick();
    bool finished() const { return next_ >= commands_.size() && phase_ == Phase::Idle; }
    const std::string& error() const { return error_; }
    // The run stopped on an `expect` that did not hold (not on a script that could not be played).
    bool expectFailed() const { return expectFailed_; }

  private:
    enum class Phase { Idle, Waiting, TapRelease, Dragging, Holding, Sweeping };
    bool Begin(const ScriptCommand& c);
    bool Expect(const ScriptCommand& c);
    void StartMove(Phase phase, engine::Vec2 from, float seconds);
    engine::Vec2 SweepPoint(float t) const;
    bool NextContinuesHeldFinger() const;

    std::vector<ScriptCommand> commands_;
    Actions actions_;
    std::size_t next_ = 0;
    Phase phase_ = Phase::Idle;
    float until_ = 0, startedAt_ = 0;
    engine::Vec2 from_, to_;
    engine::Rect area_;  // what a sweep scrubs
    std::string error_;
    bool expectFailed_ = false;
};

}  // namespace Tumblewick::App
