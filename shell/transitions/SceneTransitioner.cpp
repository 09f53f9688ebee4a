/*
 * Carries a scene change through steps driven by the cover's own notices. Begin accepts the
 * request and hooks two steps to the cover: LoadStep asks the loader for the scene on OnShown, and
 * FinishStep puts the cover away on OnHidden. Between those two the cover hides itself when the
 * loader reports the scene. The running flag spans the whole path and turns away overlapping
 * requests.
 */
#include "shell/transitions/SceneTransitioner.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "services/scenes/SceneLoader.hpp"

namespace Tumblewick {

void SceneTransitioner::Start() {
    if (!_canvasRect) {
        engine::Log::Error("[SceneTransitioner.Start] no canvas rectangle to fit the covers to");
        return;
    }
    engine::Vec2 size = _canvasRect->rect().size();
    for (const auto& cover : _transitions)
        if (cover) cover->Fit(size);
}

bool SceneTransitioner::Begin(const std::string& sceneName, SceneTransitionAnimation* cover,
                              const char* caller) {
    const std::string tag = std::string("[SceneTransitioner.") + caller + "] ";
    if (_isOnTransition) {
        engine::Log::Warning(tag + "a transition to '" + _currentSceneToLoad + "' is running: '" + sceneName +
                             "' is refused");
        return false;
    }
    if (!cover) {
        engine::Log::Error(tag + "no cover to show: '" + sceneName + "' is not opened");
        return false;
    }
    // Set before the started notice, so a request made by one of its listeners is already refused.
    _isOnTransition = true;
    OnTransitionStarted.Invoke();
    _currentSceneToLoad = sceneName;
    _currentAnimation = cover;
    // Both steps are hooked before the cover is shown, because ShowInstantly raises OnShown within
    // the call and LoadStep would otherwise miss it.
    cover->OnShown.Add(this, &SceneTransitioner::LoadStep);
    cover->OnHidden.Add(this, &SceneTransitioner::FinishStep);
    cover->gameObject()->SetActive(true);
    return true;
}

bool SceneTransitioner::TransitionToScene(const std::string& sceneName) {
    SceneTransitionAnimation* cover =
        _transitions.empty()
            ? nullptr
            : _transitions[engine::Random::Range(0, static_cast<int>(_transitions.size()))].get();
    if (!Begin(sceneName, cover, "TransitionToScene")) return false;
    cover->Show();
    return true;
}

void SceneTransitioner::SystemsLoaderScene_TransitionToSceneShowingInstantly(const std::string& sceneName) {
    SceneTransitionAnimation* cover = _transitions.empty() ? nullptr : _transitions.front().get();
    if (Begin(sceneName, cover, "SystemsLoaderScene_TransitionToSceneShowingInstantly"))
        cover->ShowInstantly();
}

void SceneTransitioner::LoadStep() {
    SceneTransitionAnimation* cover = _currentAnimation.get();
    // Covers are reused, so each step unhooks itself; a hook left behind would add to the one
    // Begin makes the next time this cover is used.
    if (cover) cover->OnShown.Remove(this, &SceneTransitioner::LoadStep);
    Quenzibo::SceneLoader* loader = Quenzibo::SceneLoader::Instance();
    if (loader && loader->LoadScene(_currentSceneToLoad)) return;
    // No loaded notice will come for a refused load: take the cover away rather than leave it up.
    engine::Log::Warning("[SceneTransitioner.LoadStep] '" + _currentSceneToLoad +
                         "' was not loaded; the cover goes away");
    // Hiding leads to FinishStep just as after a normal load, so the finished notice comes and the
    // flag clears even though no scene was opened.
    if (cover) cover->Hide();
}

void SceneTransitioner::FinishStep() {
    if (SceneTransitionAnimation* cover = _currentAnimation.get()) {
        cover->OnHidden.Remove(this, &SceneTransitioner::FinishStep);
        cover->gameObject()->SetActive(false);
    }
    // The flag is still set during this notice, so a listener that asks for another transition
    // here is refused.
    OnTransitionFinished.Invoke();
    _isOnTransition = false;
}

}  // namespace Tumblewick
