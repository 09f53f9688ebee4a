// Every scene change after the splash: it refuses the scene that is already loaded or being loaded,
// can show an interstitial ad first, announces the change, goes through the small scene "LoadingScene"
// to the target, reports the target's progress each frame and announces its arrival.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Scheduler.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class AdsManager;
class LoadingScreen;

class SceneLoader : public Singleton<SceneLoader> {
  public:
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";

    // Scene-set.
    std::vector<engine::Handle<LoadingScreen>> loadingScreens;

    engine::Event<> OnSceneLoaded;
    engine::Event<std::string, std::string> OnSceneChange;  // current scene, next scene
    engine::Event<float> OnSceneLoadProgress;               // 0 to 1, the target only
    engine::Event<> OnLoadingScreenOpen, OnLoadingScreenClose;

    const std::string& currentLoadingScene() const { return _currentLoadingScene; }
    const std::string& loadedScene() const { return _loadedScene; }
    int loadingScreenIdx() const { return _loadingScreenIdx; }

    // Each answers whether the request was accepted (false, with a warning, when refused).
    bool LoadScene(const std::string& sceneName);
    bool LoadSceneAfterInterstitial(const std::string& sceneName);
    // Through the loading screen of that index, which opens at once and runs the load after its delay.
    void LoadScene(const std::string& sceneName, int loadingScreenIdx);
    void LoadSceneAfterInterstitial(const std::string& sceneName, int loadingScreenIdx);

    void Awake() override;
    void OnDestroy() override;

  private:
    bool Check(const std::string& sceneName) const;
    void StartLoad();
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine LoadAfterInterstitial(AdsManager* ads);
    void SceneArrived(engine::SceneInfo scene, engine::LoadSceneMode mode);
    LoadingScreen* UseLoadingScreen(int index);
    LoadingScreen* ScreenInUse() const;
    void LoadingScreenOpened();
    void LoadingScreenClosed();

    std::string _currentLoadingScene;
    std::string _loadedScene;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    engine::Coroutine loadRoutine_;
    int _loadingScreenIdx = -1;
};

}  // namespace Quenzibo
