// The one way the app's own code changes scene: a full-screen cover, drawn at random, slides in; once it
// covers the screen the scene loader opens the next scene; once that has loaded, the cover slides away.
// Others follow through the start and finish notices and IsOnTransition. One transition at a time: a
// request made while one runs is refused with a warning.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/init/Singleton.hpp"
#include "shell/transitions/SceneTransitionAnimation.hpp"

namespace Tumblewick {

class SceneTransitioner : public Singleton<SceneTransitioner> {
  public:
    // Scene-set: the covers' canvas (its size fits them) and the covers; the first also serves start-up.
    engine::Handle<engine::RectTransform> _canvasRect;
    std::vector<engine::Handle<SceneTransitionAnimation>> _transitions;

    engine::Event<> OnTransitionStarted;
    engine::Event<> OnTransitionFinished;
    bool IsOnTransition() const { return _isOnTransition; }
    const std::string& currentSceneToLoad() const { return _currentSceneToLoad; }
    SceneTransitionAnimation* currentAnimation() const { return _currentAnimation.get(); }

    // False (logged) when it was refused: a transition is running or there is no cover.
    bool TransitionToScene(const std::string& sceneName);
    // The start-up variant: the first cover, in place at once, so the load starts straight away.
    void SystemsLoaderScene_TransitionToSceneShowingInstantly(const std::string& sceneName);

    void Start() override;

  private:
    // Starts a transition under `cover`; false (logged) when one is running or there is no cover.
    bool Begin(const std::string& sceneName, SceneTransitionAnimation* cover, const char* caller);
    void LoadStep();
    void FinishStep();

    engine::Handle<SceneTransitionAnimation> _currentAnimation;
    std::string _currentSceneToLoad;
    bool _isOnTransition = false;
};

}  // namespace Tumblewick
