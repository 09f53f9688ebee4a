#include "games/airplane/Airplane_Airplane.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Airplane {

void Airplane_Airplane::Awake() {
    SetFollowPointerEnabled(false);
    GoToOutOfScreenLeftInstantly();
}

void Airplane_Airplane::OnDestroy() {
    engine::DOKill(engine::RectTransform::Of(gameObject()));
    engine::DOKill(transform());
}

void Airplane_Airplane::SetFollowPointerEnabled(bool enabled) {
    if (_followPointer && _followPointer->enabled() != enabled) _followPointer->setEnabled(enabled);
}

void Airplane_Airplane::SetColliderEnabled(bool enabled) {
    if (_collider) _collider->setEnabled(enabled);
}

void Airplane_Airplane::GoToOutOfScreenLeftInstantly() {
    if (auto* rect = engine::RectTransform::Of(gameObject()))
        rect->setAnchoredPosition({-_outOfScreenPosX, 0});
}

void Airplane_Airplane::PlayMovementSound() {
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_movementAudioClip, 0.3f);
}

engine::TweenPtr Airplane_Airplane::DoEnterAnimation() {
    engine::Handle<Airplane_Airplane> self = this;
    return engine::DOAnchorPosX(engine::RectTransform::Of(gameObject()), _inScreenStartPosX,
                                _enterAnimationDuration)
        ->SetEase(_enterAnimationEase)
        ->OnStart([self] {
            if (!self) return;
            if (self->_particles) self->_particles->Play();
            self->PlayMovementSound();
        });
}

engine::TweenPtr Airplane_Airplane::DoExitAnimation() {
    engine::Handle<Airplane_Airplane> self = this;
    return engine::DOAnchorPosX(engine::RectTransform::Of(gameObject()), _outOfScreenPosX,
                                _exitAnimationDuration)
        ->SetEase(_exitAnimationEase)
        ->OnStart([self] {
            if (self) self->PlayMovementSound();
        })
        ->OnComplete([self] {
            if (!self) return;
            if (self->_particles) self->_particles->Stop();
            self->GoToOutOfScreenLeftInstantly();
        });
}

engine::TweenPtr Airplane_Airplane::DoCorrectFeedbackAnimation() {
    return engine::DOPunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.5f, 2, 1);
}

}  // namespace Tumblewick::Games::Airplane
