#include "engine/testing/Harness.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/Rooms.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine::test {

Harness::Harness() {
    Engine::Reset();
    Mixer::Main().StopAll();
    TweenManager::Reset();
    RegisterRooms();
    char pattern[] = "/tmp/tumblewick-test-XXXXXX";
    dataDir_ = ::mkdtemp(pattern) ? pattern : "/tmp";
    Files::SetPersistentDataPath(dataDir_);
    Prefs::Open(Files::Join(dataDir_, "prefs.json"));
}

Harness::~Harness() {
    Engine::Reset();
    Mixer::Main().StopAll();
    TweenManager::Reset();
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
    float end = Time::realtimeSinceStartup() + seconds - delta * 0.5f;
    while (Time::realtimeSinceStartup() < end) Engine::Frame(delta);
}

bool Harness::StepUntil(const std::function<bool()>& done, float maxSeconds, float delta) {
    float end = Time::realtimeSinceStartup() + maxSeconds;
    while (!done()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Engine::Frame(delta);
    }
    return true;
}

}  // namespace engine::test
