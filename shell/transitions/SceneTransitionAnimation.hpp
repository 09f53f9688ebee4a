// One full-screen cover of the scene transitions: editor-configured tweens bring it in from a side and
// take it away again. While it is enabled it hides itself when the scene loader reports the new scene,
// so only the cover in use reacts.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenAnimation.hpp"

namespace Tumblewick {

class SceneTransitionAnimation : public engine::Component {
  public:
    std::vector<engine::Handle<engine::TweenAnimation>> _showTweenComponents;
    std::vector<engine::Handle<engine::TweenAnimation>> _hideTweenComponents;
    // The side the cover comes from and goes to, in canvas sizes.
    engine::Vec2 _direction;

    engine::Event<> OnShown;
    engine::Event<> OnHidden;

    // The largest delay plus duration among the show (or hide) tweens; -1 with none.
    float ShowDuration() const;
    float HideDuration() const;

    // Every tween of both lists ends one and a half canvas sizes away in the cover's direction.
    void Fit(engine::Vec2 canvasSize);
    void Show();
    // Every show tween completed at once (with its callbacks), then OnShown at once.
    void ShowInstantly();
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
};

}  // namespace Tumblewick
