/*
 * Plays the tweens that bring a cover in and take it away, and raises OnShown or OnHidden once the
 * longest of them has had time to finish. Enabling the object hooks Hide to the loader's loaded
 * notice, so a cover has to be active before the load it waits for completes.
 */
#include "shell/transitions/SceneTransitionAnimation.hpp"

#include <algorithm>

#include "services/scenes/SceneLoader.hpp"

namespace Tumblewick {
namespace {
float LongestOf(const std::vector<engine::Handle<engine::TweenAnimation>>& tweens) {
    float longest = -1;
    for (const auto& t : tweens)
        if (t) longest = std::max(longest, t->totalDuration());
    return longest;
}
void RestartAll(const std::vector<engine::Handle<engine::TweenAnimation>>& tweens) {
    for (const auto& t : tweens)
        if (t) t->DORestart();
}
}  // namespace

float SceneTransitionAnimation::ShowDuration() const {
    return LongestOf(_showTweenComponents);
}

float SceneTransitionAnimation::HideDuration() const {
    return LongestOf(_hideTweenComponents);
}

void SceneTransitionAnimation::Fit(engine::Vec2 canvasSize) {
    // On a 1920 by 1080 canvas a direction of (1, 0) gives (2880, 0). A cover as large as the
    // canvas is out of sight after one canvas size; the extra half is margin.
    engine::Vec3 end{1.5f * canvasSize.x * _direction.x, 1.5f * canvasSize.y * _direction.y, 0};
    for (auto* list : {&_showTweenComponents, &_hideTweenComponents})
        for (const auto& t : *list)
            if (t) t->SetEndValue(end);
}

void SceneTransitionAnimation::Show() {
    StartCoroutine(ShowRoutine());
}

void SceneTransitionAnimation::ShowInstantly() {
    for (const auto& t : _showTweenComponents)
        if (t) t->DOComplete();
    OnShown.Invoke();
}

void SceneTransitionAnimation::Hide() {
    StartCoroutine(HideRoutine());
}

engine::Routine SceneTransitionAnimation::ShowRoutine() {
    RestartAll(_showTweenComponents);
    // With no tweens the duration is -1 and OnShown follows without a wait, so the transition
    // still moves on.
    if (float wait = ShowDuration(); wait > 0) co_await engine::WaitForSeconds(wait);
    OnShown.Invoke();
}

engine::Routine SceneTransitionAnimation::HideRoutine() {
    RestartAll(_hideTweenComponents);
    if (float wait = HideDuration(); wait > 0) co_await engine::WaitForSeconds(wait);
    // This stays the last step, because a listener may deactivate the cover's object, as
    // SceneTransitioner::FinishStep does.
    OnHidden.Invoke();
}

void SceneTransitionAnimation::OnEnable() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneLoaded.Add(this, &SceneTransitionAnimation::Hide);
}

void SceneTransitionAnimation::OnDisable() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneLoaded.Remove(this, &SceneTransitionAnimation::Hide);
}

}  // namespace Tumblewick
