/*
 * Switches the world between the scenes of a build list, either at once or through a queue of
 * timed loads. Both paths end in Activate, which has World replace the active scene and then
 * raises the events. Queue, list and load time sit in one static state. Update must be called once
 * per frame; it works on the front load alone and activates it when its progress is 0.9 and its
 * operation allows it. SetBuildList has to come first, since loads check their index against that
 * list.
 */
#include "engine/core/SceneManager.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace engine {

Event<SceneInfo, LoadSceneMode> SceneManager::sceneLoaded;
Event<SceneInfo, SceneInfo> SceneManager::activeSceneChanged;
Event<SceneInfo> SceneManager::sceneUnloaded;

namespace {
struct Load {
    int index;
    std::shared_ptr<AsyncOperation> op;
    float elapsed = 0;
};
struct State {
    std::vector<SceneEntry> scenes;
    std::deque<Load> loads;
    float loadSeconds = 0.2f;
};
State& S() {
    static State state;
    return state;
}

// The events come after the new scene is built, so sceneUnloaded handlers already find it active.
// The first load after a world reset also reports an unload, that of the Untitled scene.
void Activate(int index) {
    auto& world = World::Get();
    // Must be a copy: ReplaceActiveScene frees the old Scene before the events are raised.
    SceneInfo old = world.activeScene() ? world.activeScene()->info() : SceneInfo{};
    const SceneEntry& entry = S().scenes[index];
    Scene* scene = world.ReplaceActiveScene(entry.name, index, entry.build);
    if (!old.name.empty()) SceneManager::sceneUnloaded.Invoke(old);
    SceneManager::activeSceneChanged.Invoke(old, scene->info());
    SceneManager::sceneLoaded.Invoke(scene->info(), LoadSceneMode::Single);
}
}  // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> scenes) {
    S().scenes = std::move(scenes);
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().scenes.size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
    auto& scenes = S().scenes;
    // With duplicate names the first entry wins.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto& scenes = S().scenes;
    return buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size()) ? scenes[buildIndex].name : "";
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("[SceneManager.LoadSceneAsync] Scene '" + std::string(name) +
                   "' is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("[SceneManager.LoadSceneAsync] No scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The load is just queued here; its time starts to count when Update finds it at the front.
    S().loads.push_back({buildIndex, op});
    return op;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("[SceneManager.LoadScene] No scene at build index " + std::to_string(buildIndex));
        return false;
    }
    // Bypasses the queue: loads already waiting stay there and still activate later.
    Activate(buildIndex);
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("[SceneManager.LoadScene] Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    return LoadScene(index);
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

void SceneManager::SetLoadSeconds(float seconds) {
    S().loadSeconds = std::max(0.0f, seconds);
}

void SceneManager::Update() {
    auto& loads = S().loads;
    if (loads.empty()) return;
    Load& load = loads.front();
    load.elapsed += Time::unscaledDeltaTime();
    float seconds = S().loadSeconds;
    // With 0.2 seconds set and 0.1 elapsed this gives 0.45. A zero duration is ready at once and
    // must not reach the division.
    float progress = seconds <= 0 ? 0.9f : std::min(0.9f, 0.9f * load.elapsed / seconds);
    load.op->SetProgress(progress);
    if (progress < 0.9f || !load.op->allowSceneActivation()) return;
    // Taken off the queue before Activate, because build steps and event handlers may queue loads
    // or call Reset. The moved-out load still holds the operation for Finish.
    Load done = std::move(load);
    loads.pop_front();
    Activate(done.index);
    done.op->Finish();
}

// The build list survives a reset.
void SceneManager::Reset() {
    S().loads.clear();
    S().loadSeconds = 0.2f;
    sceneLoaded.Clear();
    activeSceneChanged.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
