#include "app/ScriptPlayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::App {

using engine::Time;
using engine::Vec2;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Actions actions)
    : commands_(std::move(commands)), actions_(std::move(actions)) {}

bool ScriptPlayer::Tick() {
    float now = Time::realtimeSinceStartup();
    switch (phase_) {
        case Phase::Waiting:
            if (now < until_) return true;
            break;
        case Phase::TapRelease:
            actions_.pointer(from_, false);
            phase_ = Phase::Idle;
            return true;
        case Phase::Dragging: {
            float length = until_ - startedAt_;
            float t = length <= 0 ? 1.0f : std::min(1.0f, (now - startedAt_) / length);
            Vec2 at = Vec2::LerpUnclamped(from_, to_, t);
            actions_.pointer(at, t < 1);
            if (t < 1) return true;
            break;
        }
        case Phase::Idle:
            break;
    }
    phase_ = Phase::Idle;
    // Commands that take no time run together; the first that takes time ends this frame's work.
    while (phase_ == Phase::Idle && next_ < commands_.size()) {
        if (!Begin(commands_[next_++])) return false;
    }
    return true;
}

bool ScriptPlayer::Begin(const ScriptCommand& c) {
    auto fail = [&](const std::string& what) {
        error_ = "line " + std::to_string(c.line) + ": " + what;
        return false;
    };
    float now = Time::realtimeSinceStartup();
    switch (c.kind) {
        case ScriptCommand::Kind::Wait:
            phase_ = Phase::Waiting;
            until_ = now + c.seconds;
            return true;
        case ScriptCommand::Kind::TapName: {
            auto centre = actions_.centreOf(c.text);
            if (!centre) return fail("no active object named '" + c.text + "' to tap");
            from_ = *centre;
            actions_.pointer(from_, true);
            phase_ = Phase::TapRelease;
            return true;
        }
        case ScriptCommand::Kind::TapPoint:
            from_ = c.from;
            actions_.pointer(from_, true);
            phase_ = Phase::TapRelease;
            return true;
        case ScriptCommand::Kind::Drag:
            from_ = c.from;
            to_ = c.to;
            startedAt_ = now;
            until_ = now + c.seconds;
            actions_.pointer(from_, true);
            phase_ = Phase::Dragging;
            return true;
        case ScriptCommand::Kind::KeyBack:
            actions_.back();
            return true;
        case ScriptCommand::Kind::Screenshot:
            if (!actions_.screenshot(c.text)) return fail("could not write the screenshot " + c.text);
            engine::Log::Info("[ScriptPlayer] screenshot " + c.text);
            return true;
        case ScriptCommand::Kind::Quit:
            actions_.quit();
            return true;
    }
    return true;
}

}  // namespace Tumblewick::App
