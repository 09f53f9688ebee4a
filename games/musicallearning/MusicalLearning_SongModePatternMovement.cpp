// The drifting background pattern.
#include "games/musicallearning/MusicalLearning_SongModePatternMovement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick::Games::MusicalLearning {

void MusicalLearning_SongModePatternMovement::Awake() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect || !_parent) return;
    engine::Vec2 size = _parent->rect().size();
    rect->setSizeDelta({size.x, size.y * 2});
}

void MusicalLearning_SongModePatternMovement::OnEnable() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect) return;
    float height = rect->sizeDelta().y;
    // For a parent 720 high the pattern is 1440 high and slides from y = 360 to y = -360. Centred
    // on its parent, it then covers it at both ends of the slide, with no gap at the top or
    // bottom.
    rect->setAnchoredPosition({rect->anchoredPosition().x, 0.25f * height});
    _movementTween = engine::DOAnchorPosY(rect, -0.25f * height, _fullMovementDuration)
                         ->SetEase(engine::Ease::Linear)
                         ->SetLoops(-1, engine::LoopType::Restart);
}

void MusicalLearning_SongModePatternMovement::OnDisable() {
    // The tween loops without end, so it has to be killed here; OnEnable makes a new one from the
    // top.
    if (_movementTween) _movementTween->Kill();
    _movementTween = nullptr;
}

engine::TweenPtr FadePatternLayer(engine::CanvasGroup* layer, float alpha) {
    if (!layer) return nullptr;
    engine::Handle<engine::CanvasGroup> handle = layer;
    auto setActive = [handle](bool active) {
        return [handle, active] {
            if (handle) handle->gameObject()->SetActive(active);
        };
    };
    engine::TweenPtr fade = engine::DOFade(layer, alpha, 1);
    // Activation waits for the fade in to start and deactivation for the fade out to end, so the
    // layer stays visible while its alpha falls.
    if (alpha > 0)
        fade->OnStart(setActive(true));
    else
        fade->OnComplete(setActive(false));
    return fade;
}

}  // namespace Tumblewick::Games::MusicalLearning
