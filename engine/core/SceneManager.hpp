// The build list of scenes and their asynchronous loading: progress up to 0.9, activation held until
// allowed, then the old scene's objects (not kept across loads) are destroyed and the new one is built.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

struct SceneEntry {
    std::string name;
    std::function<void()> build;  // creates the scene's objects and sets their fields
};

enum class LoadSceneMode { Single };

class SceneManager {
  public:
    static void SetBuildList(std::vector<SceneEntry> scenes);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);  // -1 when not in the build list
    static std::string NameOf(int buildIndex);

    // Null (logged) when the scene is not in the build list. Loads run one after another.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Builds the scene now (start-up and tests).
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);

    static Scene* GetActiveScene();

    static Event<SceneInfo, LoadSceneMode> sceneLoaded;
    static Event<SceneInfo, SceneInfo> activeSceneChanged;
    static Event<SceneInfo> sceneUnloaded;

    // Real seconds a load takes to reach 0.9 (a phone's disk is not instant).
    static void SetLoadSeconds(float seconds);
    // The frame loop advances loads and activates a finished one.
    static void Update();
    static void Reset();
};

}  // namespace engine
