// The gate's skin: animation, layout, prompt and the inactivity close.
#include "shell/popups/TWAgeVerificationPopup.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/popups/Popup.hpp"

namespace Tumblewick {

// The base class sets itself up first. Without a popup nothing is subscribed, so the animation,
// the prompt and the timer never start.
void TWAgeVerificationPopup::Awake() {
    AgeVerification::Awake();
    if (auto* gate = popup()) {
        gate->OnOpen.Add(this, &TWAgeVerificationPopup::OnOpen);
        gate->OnClose.Add(this, &TWAgeVerificationPopup::OnClose);
    }
}

// Takes back both handlers that Awake added, so the popup cannot call into a destroyed skin.
void TWAgeVerificationPopup::OnDestroy() {
    if (auto* gate = popup()) {
        gate->OnOpen.Remove(this, &TWAgeVerificationPopup::OnOpen);
        gate->OnClose.Remove(this, &TWAgeVerificationPopup::OnClose);
    }
}

void TWAgeVerificationPopup::OnOpen() {
    if (_popupAnimations) _popupAnimations->OpenAnimations();
    if (_gridFitter) _gridFitter->FitGrid();
    // Stopping an earlier timer first leaves one countdown per opening.
    if (_closeTimerRoutine) StopCoroutine(_closeTimerRoutine);
    _closeTimerRoutine = StartCoroutine(CloseTimerRoutine());
    auto* audio = Quenzibo::AudioManager::Instance();
    // An empty key skips the lookup and the gate opens silently.
    auto prompt = _toContinueAskAGrownupVoiceKey.empty()
                      ? nullptr
                      : Quenzibo::LocalizedAssets::Get<engine::AudioClip>(_toContinueAskAGrownupVoiceKey);
    if (audio && prompt) audio->PlaySound(prompt, 1.0f);
}

void TWAgeVerificationPopup::OnClose() {
    if (_popupAnimations) _popupAnimations->CloseAnimations();
    if (_closeTimerRoutine) StopCoroutine(_closeTimerRoutine);
    _closeTimerRoutine = {};
}

engine::Routine TWAgeVerificationPopup::CloseTimerRoutine() {
    _lastInteractionTime = engine::Time::time();
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Any touch anywhere on the screen counts, not only one on the gate.
        if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0)
            _lastInteractionTime = engine::Time::time();
        else if (engine::Time::time() - _lastInteractionTime > _secondsToCloseIfNoInteraction)
            break;
    }
    // Cleared before Close(), because OnClose stops whatever routine this handle names, and here
    // that would be the one still running.
    _closeTimerRoutine = {};
    if (auto* gate = popup()) gate->Close();
}

}  // namespace Tumblewick
