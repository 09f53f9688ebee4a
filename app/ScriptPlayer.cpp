/*
 * Plays a list of commands as a small state machine driven by one Tick per frame. Tick first
 * advances or ends the command in progress, as phase_ says, then starts further commands through
 * Begin until one sets a phase that takes time or one fails. Commands that touch the screen go
 * through StartMove, which presses and sets the clock that Tick measures progress against. Once
 * Tick has answered false the caller must stop: next_ is already past the failed command, and
 * another call would go on with the one after it.
 */
#include "app/ScriptPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::App {

using engine::Time;
using engine::Vec2;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Actions actions)
    : commands_(std::move(commands)), actions_(std::move(actions)) {}

namespace {
// Strokes across the area while a sweep goes down it and back up: about a sixth of its height apart,
// close enough that a tool carried by the finger passes near every point.
constexpr float kSweepStrokes = 12;
// The share left out at each edge: an area 100 wide is swept over its middle 80.
constexpr float kSweepInset = 0.1f;

// 0 → 1 → 0 → 1 ... as u grows by 1 a stroke.
float Triangle(float u) {
    // fmod folds u into a period of two strokes, and the second stroke runs backwards: 1.25 gives
    // 0.75, 2.5 gives 0.5.
    float f = std::fmod(u, 2.0f);
    return f <= 1 ? f : 2 - f;
}
}  // namespace

bool ScriptPlayer::Tick() {
    float now = Time::realtimeSinceStartup();
    float length = until_ - startedAt_;
    // A command of no length counts as complete, which also keeps the division away from zero.
    float t = length <= 0 ? 1.0f : std::min(1.0f, (now - startedAt_) / length);
    switch (phase_) {
        case Phase::Waiting:
            if (now < until_) return true;
            break;
        case Phase::TapRelease:
            // A tap is released one Tick after its press, and the return leaves the next command
            // to the Tick after that.
            actions_.pointer(from_, false);
            phase_ = Phase::Idle;
            return true;
        case Phase::Dragging:
            if (t < 1) {
                actions_.pointer(Vec2::LerpUnclamped(from_, to_, t), true);
                return true;
            }
            // The end point is sent exactly, because frame times seldom land on t = 1.
            actions_.pointer(to_, NextContinuesHeldFinger());
            break;
        case Phase::Holding:
            if (now < until_) return true;
            // A hold sends nothing between its press and this point, so the pointer stays still.
            actions_.pointer(from_, NextContinuesHeldFinger());
            break;
        case Phase::Sweeping:
            if (t < 1) {
                actions_.pointer(SweepPoint(t), true);
                return true;
            }
            actions_.pointer(SweepPoint(1), NextContinuesHeldFinger());
            break;
        case Phase::Idle:
            break;
    }
    // Cleared before the loop, which runs only while no command is in progress.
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
            // A wait sets only until_, so "wait 0" still ends this Tick's loop and is over at the
            // next Tick.
            phase_ = Phase::Waiting;
            until_ = now + c.seconds;
            return true;
        case ScriptCommand::Kind::TapName: {
            auto area = actions_.areaOf(c.text);
            if (!area) return fail("no active object named '" + c.text + "' to tap");
            StartMove(Phase::TapRelease, area->center(), 0);
            return true;
        }
        case ScriptCommand::Kind::TapPoint:
            StartMove(Phase::TapRelease, c.from, 0);
            return true;
        case ScriptCommand::Kind::Drag:
            // Only the end point is set here; StartMove records the start.
            to_ = c.to;
            StartMove(Phase::Dragging, c.from, c.seconds);
            return true;
        case ScriptCommand::Kind::DragNames: {
            // Both areas are read once, when the drag begins, so an object that moves later does
            // not change the path.
            auto from = actions_.areaOf(c.text), to = actions_.areaOf(c.toName);
            if (!from || !to)
                return fail("no active object named '" + (from ? c.toName : c.text) + "' to drag " +
                            (from ? "to" : "from"));
            // For a drag between names, c.to is an offset from the target's centre: centre (110,
            // 20) with offset (30, -12) ends at (140, 8).
            to_ = to->center() + c.to;
            StartMove(Phase::Dragging, from->center(), c.seconds);
            return true;
        }
        case ScriptCommand::Kind::Hold:
        case ScriptCommand::Kind::Sweep: {
            auto area = actions_.areaOf(c.text);
            if (!area)
                return fail("no active object named '" + c.text + "' to " +
                            (c.kind == ScriptCommand::Kind::Hold ? "hold" : "sweep"));
            // Must be set before the call below, since SweepPoint(0) works from area_.
            area_ = *area;
            bool hold = c.kind == ScriptCommand::Kind::Hold;
            StartMove(hold ? Phase::Holding : Phase::Sweeping, hold ? area->center() : SweepPoint(0),
                      c.seconds);
            return true;
        }
        case ScriptCommand::Kind::ExpectScene:
        case ScriptCommand::Kind::ExpectEvent:
        case ScriptCommand::Kind::ExpectObject:
        case ScriptCommand::Kind::ExpectOpened:
            return Expect(c);
        case ScriptCommand::Kind::KeyBack:
            actions_.back();
            return true;
        case ScriptCommand::Kind::Screenshot:
            if (!actions_.screenshot(c.text)) return fail("could not write the screenshot " + c.text);
            engine::Log::Info("[ScriptPlayer] screenshot " + c.text);
            return true;
        case ScriptCommand::Kind::Quit:
            // Quitting does not end the loop in Tick: commands that follow still begin until one
            // takes time.
            actions_.quit();
            return true;
    }
    return true;
}

// Presses at `from`, or moves a finger that is still down there.
void ScriptPlayer::StartMove(Phase phase, Vec2 from, float seconds) {
    from_ = from;
    startedAt_ = Time::realtimeSinceStartup();
    until_ = startedAt_ + seconds;
    actions_.pointer(from_, true);
    phase_ = phase;
}

// Across goes through kSweepStrokes strokes while down goes through two. For an area at (60, -30)
// of size 100 by 100 the path starts at (70, -20), reaches (70, 60) at t = 0.5 and ends back at
// (70, -20). Ending at the starting corner depends on the stroke count being even.
Vec2 ScriptPlayer::SweepPoint(float t) const {
    Vec2 size = area_.size() * (1 - 2 * kSweepInset);
    Vec2 corner = area_.min() + area_.size() * kSweepInset;
    return corner + Vec2{size.x * Triangle(t * kSweepStrokes), size.y * Triangle(t * 2)};
}

// Begin is called with next_ already advanced, so next_ names the command after the one that is
// ending.
bool ScriptPlayer::NextContinuesHeldFinger() const {
    return next_ < commands_.size() && commands_[next_].ContinuesHeldFinger();
}

// Tests the condition once, at the moment the command begins, with no retry; a script that must
// give the app time needs a wait before it.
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
        case ScriptCommand::Kind::ExpectOpened: {
            // "nothing": no address was opened; otherwise one opened address holds the text.
            std::vector<std::string> urls =
                actions_.openedUrls ? actions_.openedUrls() : std::vector<std::string>{};
            // "nothing" is a keyword here and is never searched for as text.
            bool none = c.text == "nothing";
            if (none && urls.empty()) return true;
            if (!none && std::any_of(urls.begin(), urls.end(), [&](const std::string& url) {
                    return url.find(c.text) != std::string::npos;
                }))
                return true;
            found = urls.empty() ? "no address was opened" : "the addresses opened are:";
            for (const std::string& url : urls) found += " " + url;
            break;
        }
        default:
            if (actions_.objectActive(c.text)) return true;
            found = "no active object is named '" + c.text + "'";
            break;
    }
    // Sets this run apart from one stopped by a command that could not be played, which leaves
    // only error_.
    expectFailed_ = true;
    error_ = "line " + std::to_string(c.line) + ": " + c.source + ": " + found;
    return false;
}

}  // namespace Tumblewick::App
