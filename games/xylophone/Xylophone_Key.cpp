// A key of the xylophone.
#include "games/xylophone/Xylophone_Key.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "games/xylophone/Xylophone_KeyParticlesManager.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Xylophone {

// Looks the manager up on first use and keeps the handle. While the lookup finds nothing it is
// tried again at the next call, so callers test the result for null.
Xylophone_Manager* Xylophone_Key::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Xylophone_Manager>();
    return _manager.get();
}

void Xylophone_Key::Awake() {
    Highlight(false);
}

void Xylophone_Key::Start() {
    StartCoroutine(StartRoutine());
}

engine::Routine Xylophone_Key::StartRoutine() {
    Manager();
    // The emitter copies the key's position once, so the position is read only at the end of the
    // frame, when the row has been laid out.
    co_await engine::WaitForEndOfFrame();
    if (_manager && _manager->ParticleManager)
        _manager->ParticleManager->InitializeParticlesPosition(_noteIdx, transform());
}

void Xylophone_Key::OnDestroy() {
    engine::DOKill(transform());
    if (_correctFeedbackTween) _correctFeedbackTween->Kill();
}

void Xylophone_Key::OnPointerEnter(engine::PointerEventData&) {
    Touched();
}

void Xylophone_Key::OnPointerDown(engine::PointerEventData&) {
    Touched();
}

void Xylophone_Key::Touched() {
    if (Xylophone_Manager* manager = Manager(); manager && manager->InputEnabled()) Play();
}

// A press on a busy key is dropped, not queued.
void Xylophone_Key::Play() {
    if (!_isOn) StartCoroutine(PlaySound());
}

void Xylophone_Key::Highlight(bool on) {
    if (_highlight) _highlight->SetActive(on);
}

engine::Routine Xylophone_Key::PlaySound() {
    // The light must go out before PlayNote: when the next note is on this same key, PlayNote
    // lights it again, and a later switch-off would leave the song without a lit key.
    Highlight(false);
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && _audioClip)
        audio->PlaySound(_audioClip, 1, 1);
    if (Xylophone_Manager* manager = Manager(); manager && manager->PlayNote(_noteIdx))
        DoCorrectFeedbackAnimation();
    _isOn = true;
    co_await engine::WaitForSeconds(_delay);
    _isOn = false;
    if (_manager && _manager->ParticleManager) _manager->ParticleManager->PlayParticles(_noteIdx);
    // The bounce starts once the key is free and lasts `_delay` as well; killing the old one keeps
    // two scale tweens from working on one transform.
    engine::DOKill(transform());
    engine::DOPunchScale(transform(), {0.1f, 0.1f, 0.1f}, _delay, 2, 0.35f);
}

void Xylophone_Key::DoCorrectFeedbackAnimation() {
    if (!_correctFeedbackGradient) return;
    // Completing the old tween, rather than just stopping it, returns the gradient to its resting
    // scale, so quick repeats do not add up.
    if (_correctFeedbackTween && _correctFeedbackTween->IsActive()) _correctFeedbackTween->Kill(true);
    engine::Handle<engine::GameObject> glow = _correctFeedbackGradient->gameObject();
    _correctFeedbackTween =
        engine::DOPunchScale(_correctFeedbackGradient.get(), {0, 1, 0}, _correctFeedbackDuration, 2, 1)
            ->OnStart([glow] {
                if (glow) glow->SetActive(true);
            })
            ->OnComplete([glow] {
                if (glow) glow->SetActive(false);
            });
}

}  // namespace Tumblewick::Games::Xylophone
