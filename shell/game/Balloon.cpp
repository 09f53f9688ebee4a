/*
 * Draws a balloon's speeds and colour for a flight, plays its pop, and restores its pictures
 * whenever it is deactivated. Popping fades the pictures, starts the bursts and sound, then after
 * a wait asks the manager to put the balloon away. That deactivation leads to OnDisable, so the
 * pooled object is whole before its next Initialize.
 */
#include "shell/game/Balloon.hpp"

#include "engine/core/Random.hpp"
#include "engine/fx/Gradient.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/game/CelebrationManager.hpp"

namespace Tumblewick::Games {
namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.3f;
// Outlasts the 0.2 second fade by 1.3 seconds, leaving the bursts time to play: deactivating the
// balloon clears its particles.
constexpr float kDespawnAfterPopSeconds = 1.5f;
}  // namespace

void Balloon::SetCelebrationManager(CelebrationManager* manager) {
    _celebrationManager = manager;
}

void Balloon::Initialize() {
    _rectTransform = engine::RectTransform::Of(gameObject());
    VerticalSpeed = engine::Random::Range(_minVerticalSpeed, _maxVerticalSpeed);
    HorizontalSpeed = engine::Random::Range(-_maxHorizontalSpeed, _maxHorizontalSpeed);
    // With no colours listed, the balloon keeps its current colour, white to begin with.
    if (!_colors.empty()) _color = _colors[engine::Random::Range(0, static_cast<int>(_colors.size()))];
    for (const auto& image : _coloredImages)
        if (image) image->color = _color.WithAlpha(image->color.a);
    if (_coloredParticles) {
        auto& overLifetime = _coloredParticles->colorOverLifetime;
        overLifetime.enabled = true;
        // Opaque for three quarters of a particle's life, then fading: one living 2 seconds starts
        // to fade at 1.5.
        overLifetime.color = engine::Gradient({{_color, 0}}, {{1, 0}, {1, 0.75f}, {0, 1}});
    }
}

void Balloon::OnPointerDown(engine::PointerEventData&) {
    if (!_popped) Pop();
}

void Balloon::Pop() {
    _popped = true;
    for (auto* list : {&_coloredImages, &_nonColoredImages})
        for (const auto& image : *list) {
            if (!image) continue;
            image->raycastTarget = false;
            engine::DOFade(image.get(), 0, kPopSeconds);
            engine::DOScale(image->transform(), kPopScale, kPopSeconds);
        }
    if (_coloredParticles) _coloredParticles->Play();
    if (_nonColoredParticles) _nonColoredParticles->Play();
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_balloonPopAudioName, 1.0f);
    StartCoroutine(DespawnAfterPop());
}

engine::Routine Balloon::DespawnAfterPop() {
    co_await engine::WaitForSeconds(kDespawnAfterPopSeconds);
    if (_celebrationManager) _celebrationManager->DespawnBalloon(this);
}

void Balloon::OnDisable() {
    // However the balloon left (popped, or carried off the screen while popping), it comes back whole.
    StopAllCoroutines();
    // Comes after the coroutines are stopped, so no despawn wait from this flight can end the next
    // one early.
    ResetVisuals();
}

void Balloon::ResetVisuals() {
    _popped = false;
    for (auto* list : {&_coloredImages, &_nonColoredImages})
        for (const auto& image : *list) {
            if (!image) continue;
            // Tweens go first, or a running fade or growth would overwrite the values restored
            // below.
            engine::DOKill(image.get());
            engine::DOKill(image->transform());
            image->raycastTarget = true;
            image->color = image->color.WithAlpha(1);
            image->transform()->setLocalScale({1, 1, 1});
        }
    for (const auto& particles : {_coloredParticles, _nonColoredParticles})
        if (particles) particles->Clear();
}

}  // namespace Tumblewick::Games
