/*
 * Runs the start-up sequence as one coroutine: pause, consent, menu. Each missing service is
 * logged and stepped around, and the wait for consent has a time limit, so the sequence goes on to
 * open the menu.
 */
#include "shell/startup/SystemsLoaderSceneManager.hpp"

#include "ads/consent/ConsentManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick {
namespace {
constexpr float kCheckSeconds = 1;
}  // namespace

void SystemsLoaderSceneManager::Start() {
    StartCoroutine(StartUp());
}

engine::Routine SystemsLoaderSceneManager::StartUp() {
    // Real time, so a changed time scale does not stretch the pause.
    co_await engine::WaitForSecondsRealtime(_timeDelaySeconds);
    if (Quenzibo::ConsentManager* consent = Quenzibo::ConsentManager::Instance()) {
        // The form is asked for before the wait starts, so the wait covers its initialization.
        // With the defaults the menu opens after roughly 1 + 5 seconds at the latest.
        consent->ManualConsentFormToInitialize();
        co_await consent->WaitToInitializeOrTimeOut(engine::Time::realtimeSinceStartup(), _timeOutSeconds,
                                                    kCheckSeconds);
    } else {
        engine::Log::Warning(
            "[SystemsLoaderSceneManager.StartUp] no ConsentManager: the menu opens without it");
    }
    OpenMenu();
}

void SystemsLoaderSceneManager::OpenMenu() {
    if (SceneTransitioner* transitioner = SceneTransitioner::Instance()) {
        transitioner->SystemsLoaderScene_TransitionToSceneShowingInstantly(_menuSceneName);
        return;
    }
    // Without covers the app still reaches its menu.
    engine::Log::Error("[SystemsLoaderSceneManager.OpenMenu] no SceneTransitioner: '" + _menuSceneName +
                       "' opens without a cover");
    // Last resort: with no loader either, the app stays on this scene.
    if (auto* loader = Quenzibo::SceneLoader::Instance()) loader->LoadScene(_menuSceneName);
}

}  // namespace Tumblewick
