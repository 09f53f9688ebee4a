/*
 * Moves the app from scene to scene, one pending request at a time. A request passes Check, is
 * stored in _currentLoadingScene, and waits for an ad if one shows; StartLoad then announces it
 * and runs LoadRoutine. The request ends in SceneArrived, which the scene manager calls, not in
 * the coroutine. An empty _currentLoadingScene means that nothing is pending. The overloads with
 * an index hand the request to a LoadingScreen, which calls back into the plain ones.
 */
#include "services/scenes/SceneLoader.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "services/scenes/LoadingScreen.hpp"

namespace Quenzibo {

bool SceneLoader::Check(const std::string& sceneName) const {
    if (_loadedScene == sceneName) {
        engine::Log::Warning("Loading scene that is currently loaded: " + sceneName);
        return false;
    }
    if (_currentLoadingScene == sceneName) {
        engine::Log::Warning("Loading scene that is currently being loaded: " + sceneName);
        return false;
    }
    // Otherwise the child would be left in "LoadingScene" for good.
    TW_CHECK(engine::SceneManager::BuildIndexOf(sceneName) >= 0,
             "[SceneLoader.LoadScene] Scene '" + sceneName + "' is not in the build list", false);
    return true;
}

bool SceneLoader::LoadScene(const std::string& sceneName) {
    if (!Check(sceneName)) return false;
    _currentLoadingScene = sceneName;
    StartLoad();
    return true;
}

bool SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName) {
    if (!Check(sceneName)) return false;
    // Stored before the ad shows, so a request for the same scene during the ad is refused.
    _currentLoadingScene = sceneName;
    auto* ads = AdsManager::Instance();
    // Evaluated left to right: the ad is asked to show only if one is expected, and a show that is
    // turned down falls back to loading at once.
    if (!ads || !ads->WillInterstitialBeShown() || !ads->ShowInterstitialAd()) {
        StartLoad();
        return true;
    }
    // Ends the routine of an older request, which would otherwise go on loading behind the ad.
    if (loadRoutine_) StopCoroutine(loadRoutine_);
    loadRoutine_ = StartCoroutine(LoadAfterInterstitial(ads));
    return true;
}

// A show that fails ends the wait as a close does, so the child is never left waiting for a scene.
engine::Routine SceneLoader::LoadAfterInterstitial(AdsManager* ads) {
    co_await ads->interstitial().WaitForShowEnd();
    // Forgets the handle first, as StartLoad stops whatever loadRoutine_ holds, and that would be
    // this very coroutine.
    loadRoutine_ = {};
    StartLoad();
}

void SceneLoader::StartLoad() {
    // On the first load _loadedScene is still empty, so listeners get "" as the current scene.
    OnSceneChange.Invoke(_loadedScene, _currentLoadingScene);
    engine::Log::Info("Start loading " + _currentLoadingScene);
    // A newer request takes over: the older one goes no further than the loads already begun.
    if (loadRoutine_) StopCoroutine(loadRoutine_);
    loadRoutine_ = StartCoroutine(LoadRoutine(_currentLoadingScene));
}

// Takes the name by value: the coroutine runs on over many frames, while _currentLoadingScene may
// change to a newer request.
engine::Routine SceneLoader::LoadRoutine(std::string sceneName) {
    // If the loading scene cannot be started, the target is loaded directly.
    if (auto loading = engine::SceneManager::LoadSceneAsync(LOADING_SCENE_NAME))
        while (!loading->isDone()) co_await engine::NextFrame();
    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!asyncLoad) co_return;
    while (!asyncLoad->isDone()) {
        OnSceneLoadProgress.Invoke(asyncLoad->progress());
        co_await engine::NextFrame();
    }
}

void SceneLoader::SceneArrived(engine::SceneInfo scene, engine::LoadSceneMode) {
    // The scene in between is no arrival: the request stays pending and no listener hears of it.
    if (scene.name == LOADING_SCENE_NAME) return;
    if (!_currentLoadingScene.empty() && scene.name != _currentLoadingScene) {
        // An older request's scene, already on its way when a newer request took over.
        _loadedScene = scene.name;
        engine::Log::Info("[SceneLoader] " + scene.name + " arrived while " + _currentLoadingScene +
                          " is being loaded");
        return;
    }
    engine::Log::Info("End loading " + _currentLoadingScene);
    _loadedScene = _currentLoadingScene;
    // Request and handle are both cleared before the event, so a listener can ask for the next
    // scene straight away without its new state being wiped here.
    _currentLoadingScene.clear();
    loadRoutine_ = {};
    OnSceneLoaded.Invoke();
}

void SceneLoader::LoadScene(const std::string& sceneName, int loadingScreenIdx) {
    if (auto* screen = UseLoadingScreen(loadingScreenIdx)) screen->LoadScene(sceneName);
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName, int loadingScreenIdx) {
    if (auto* screen = UseLoadingScreen(loadingScreenIdx)) screen->LoadSceneAfterInterstitial(sceneName);
}

LoadingScreen* SceneLoader::UseLoadingScreen(int index) {
    TW_CHECK_INDEX(index, loadingScreens.size(), "[SceneLoader.LoadScene] loading screen", nullptr);
    auto* screen = loadingScreens[index].get();
    TW_CHECK(screen, "[SceneLoader.LoadScene] Loading screen " + std::to_string(index) + " is gone", nullptr);
    _loadingScreenIdx = index;
    // Must be in place before the caller goes on, since the screen raises OnOpen inside its own
    // LoadScene.
    screen->OnOpen.Add(this, &SceneLoader::LoadingScreenOpened);
    screen->OnClose.Add(this, &SceneLoader::LoadingScreenClosed);
    return screen;
}

// Null when no screen is in use (index -1), when the index is beyond the list, or when the
// screen's handle is empty.
LoadingScreen* SceneLoader::ScreenInUse() const {
    bool inRange = _loadingScreenIdx >= 0 && _loadingScreenIdx < static_cast<int>(loadingScreens.size());
    return inRange ? loadingScreens[_loadingScreenIdx].get() : nullptr;
}

void SceneLoader::LoadingScreenOpened() {
    // The handler serves one opening only; the next use of a screen adds it again.
    if (auto* screen = ScreenInUse()) screen->OnOpen.Remove(this, &SceneLoader::LoadingScreenOpened);
    OnLoadingScreenOpen.Invoke();
}

void SceneLoader::LoadingScreenClosed() {
    if (auto* screen = ScreenInUse()) screen->OnClose.Remove(this, &SceneLoader::LoadingScreenClosed);
    OnLoadingScreenClose.Invoke();
    // Reset last, because ScreenInUse needs the index above and listeners of the close event can
    // still read it.
    _loadingScreenIdx = -1;
}

void SceneLoader::Awake() {
    Singleton::Awake();
    engine::SceneManager::sceneLoaded.Add(this, &SceneLoader::SceneArrived);
}

void SceneLoader::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this, &SceneLoader::SceneArrived);
}

}  // namespace Quenzibo
