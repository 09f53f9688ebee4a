/*
 * Runs each frame as a fixed sequence of calls into the world, mixed with the work registered
 * through SetStep. The pause state is remembered, so repeated SetPaused calls with the same value
 * send no notices.
 */
#include "engine/core/Engine.hpp"

#include <array>

#include "engine/core/Application.hpp"
#include "engine/core/CultureInfo.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {
// Indexed by the number of a FrameStep, so the size must grow with that enum. Being a local
// static, it exists before the first SetStep, however early that comes.
std::array<std::function<void()>, 6>& Steps() {
    static std::array<std::function<void()>, 6> steps;
    return steps;
}
void Run(FrameStep step) {
    if (auto& work = Steps()[static_cast<int>(step)]) work();
}
bool paused = false;
}  // namespace

void Engine::SetStep(FrameStep step, std::function<void()> work) {
    Steps()[static_cast<int>(step)] = std::move(work);
}

void Engine::Frame(float realDelta) {
    auto& world = World::Get();
    Time::Advance(realDelta);
    Application::ReapOpeners();
    Run(FrameStep::Input);
    world.RunStarts();
    Run(FrameStep::Physics);
    world.RunUpdates();
    world.scheduler().RunDelayedCalls();
    world.scheduler().RunRoutines();
    Run(FrameStep::Tweens);
    world.RunLateUpdates();
    Run(FrameStep::Layout);
    Run(FrameStep::Render);
    world.scheduler().RunEndOfFrame();
    world.ProcessDestroys();
    SceneManager::Update();
    Run(FrameStep::Audio);
}

void Engine::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    auto& world = World::Get();
    // The two branches mirror each other: focus goes before the pause starts and returns after it
    // ends.
    if (pause) {
        world.BroadcastFocus(false);
        world.BroadcastPause(true);
    } else {
        world.BroadcastPause(false);
        world.BroadcastFocus(true);
    }
}

void Engine::Shutdown() {
    // Sends nothing when the app is already paused.
    SetPaused(true);
    World::Get().BroadcastQuit();
    Prefs::Save();
}

void Engine::Reset() {
    World::Get().Reset();
    SceneManager::Reset();
    Resources::ClearCache();
    Application::Reset();
    CultureInfo::Reset();
    Time::Reset();
    // Set directly, so a reset sends no pause or focus notices.
    paused = false;
}

}  // namespace engine
