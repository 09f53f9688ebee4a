/*
 * Gives each test a freshly reset engine and plays scripted input into it. The constructor and
 * destructor run the same five resets, so that a test neither inherits state nor hands its own on.
 * The gestures inject one pointer or key event and then run a frame, so press, moves and release
 * arrive in separate frames.
 */
#include "engine/testing/Harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Rooms.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine::test {

Harness::Harness() {
    Engine::Reset();
    Mixer::Main().StopAll();
    TweenManager::Reset();
    Input::Reset();
    EventSystem::current().Reset();
    RegisterRooms();
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/tumblewick-test-XXXXXX";
    dataDir_ = ::mkdtemp(pattern) ? pattern : "/tmp";
    Files::SetPersistentDataPath(dataDir_);
    Prefs::Open(Files::Join(dataDir_, "prefs.json"));
}

Harness::~Harness() {
    Engine::Reset();
    Mixer::Main().StopAll();
    TweenManager::Reset();
    Input::Reset();
    EventSystem::current().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::BuildScene(const std::function<void()>& build, const std::string& name) {
    World::Get().ReplaceActiveScene(name, -1, build);
}

void Harness::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Engine::Frame(delta);
}

void Harness::StepSeconds(float seconds, float delta) {
    // The target lies half a frame early so that rounding in the summed clock cannot add a frame:
    // 0.5 s at 1/60 aims at 29.5 frames and stops after 30.
    float end = Time::realtimeSinceStartup() + seconds - delta * 0.5f;
    while (Time::realtimeSinceStartup() < end) Engine::Frame(delta);
}

bool Harness::StepUntil(const std::function<bool()>& done, float maxSeconds, float delta) {
    float end = Time::realtimeSinceStartup() + maxSeconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts.
    while (!done()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Engine::Frame(delta);
    }
    return true;
}

GameObject* Harness::Find(std::string_view name) const {
    return GameObject::Find(name);
}

std::optional<Rect> Harness::ScreenRect(std::string_view name) const {
    return RectTransformUtility::ScreenRectOf(Find(name));
}

bool Harness::Tap(std::string_view name) {
    auto r = ScreenRect(name);
    if (!r) {
        ADD_FAILURE() << "[Harness.Tap] no active object named '" << name << "' on the screen";
        return false;
    }
    Vec2 c = r->center();
    Tap(c.x, c.y);
    // True says that the tap was sent to the centre, not that the object reacted to it.
    return true;
}

void Harness::Tap(float x, float y) {
    Input::InjectPointerDown(Input::kScripted, {x, y});
    Step();
    Input::InjectPointerUp(Input::kScripted, {x, y});
    Step();
}

void Harness::Drag(float x1, float y1, float x2, float y2, float seconds) {
    Vec2 from{x1, y1}, to{x2, y2};
    Input::InjectPointerDown(Input::kScripted, from);
    Step();
    float elapsed = 0;
    // At least one move is sent, even for zero seconds, where t is 1 at once. For 0.04 s the moves
    // are at t = 0.42, 0.83 and 1, the last clamped from 1.25.
    do {
        elapsed += kDelta;
        float t = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
        Input::InjectPointerMove(Input::kScripted, Vec2::Lerp(from, to, t));
        Step();
    } while (elapsed < seconds);
    Input::InjectPointerUp(Input::kScripted, to);
    Step();
}

void Harness::PressBack() {
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    Input::InjectKey(KeyCode::Escape, false);
    Step();
}

}  // namespace engine::test
