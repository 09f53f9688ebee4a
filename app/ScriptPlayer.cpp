#include "app/ScriptPlayer.hpp"

#include <algorithm>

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
            StartDrag(c.from, c.to, c.seconds);
            return true;
        case ScriptCommand::Kind::DragNames: {
            auto from = actions_.centreOf(c.text), to = actions_.centreOf(c.toName);
            if (!from || !to)
                return fail("no active object named '" + (from ? c.toName : c.text) + "' to drag " +
                            (from ? "to" : "from"));
            StartDrag(*from, *to + c.to, c.seconds);
            return true;
        }
        case ScriptCommand::Kind::ExpectScene:
        case ScriptCommand::Kind::ExpectEvent:
        case ScriptCommand::Kind::ExpectObject:
            return Expect(c);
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

void ScriptPlayer::StartDrag(Vec2 from, Vec2 to, float seconds) {
    from_ = from;
    to_ = to;
    startedAt_ = Time::realtimeSinceStartup();
    until_ = startedAt_ + seconds;
    actions_.pointer(from_, true);
    phase_ = Phase::Dragging;
}

bool ScriptPlayer::Expect(const ScriptCommand& c) {
    std::string found;
    switch (c.kind) {
        case ScriptCommand::Kind::ExpectScene: {
            std::string scene = actions_.activeScene();
            if (scene == c.text) return true;
            found = "the active scene is '" + scene + "'";
            break;
        }
        case ScriptCommand::Kind::ExpectEvent: {
            std::vector<std::string> events = actions_.eventsSinceStart();
            if (std::find(events.begin(), events.end(), c.text) != events.end()) return true;
            found = "the events since start are:";
            for (const std::string& name : events) found += " " + name;
            if (events.empty()) found = "no event was sent since start";
            break;
        }
        default:
            if (actions_.objectActive(c.text)) return true;
            found = "no active object is named '" + c.text + "'";
            break;
    }
    expectFailed_ = true;
    error_ = "line " + std::to_string(c.line) + ": " + c.source + ": " + found;
    return false;
}

}  // namespace Tumblewick::App
