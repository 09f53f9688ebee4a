// Opening, closing and taps of a phone app.
#include "games/smartphone/Smartphone_App.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::Smartphone {

int PickAnother(int count, int& previous) {
    int pick = -1;
    if (count > 0) {
        // The upper bound is exclusive, so the pick is a valid index from 0 to `count` - 1.
        pick = engine::Random::Range(0, count);
        while (count > 1 && pick == previous) pick = engine::Random::Range(0, count);
    }
    // An empty list leaves -1 here, which equals no index, so a later draw from a filled list is
    // free to pick any entry.
    previous = pick;
    return pick;
}

void RestartAll(const TweenAnimations& animations) {
    for (const auto& animation : animations)
        if (animation) animation->DORestart();
}

void PauseAll(const TweenAnimations& animations) {
    for (const auto& animation : animations)
        if (animation) animation->DOPause();
}

// Looks the manager up on first use and keeps the handle, so the hooks don't depend on Start
// having run. The result can be null, and callers test for it.
Smartphone_Manager* Smartphone_App::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Smartphone_Manager>();
    return _manager.get();
}

// The result tells OnTap whether a sound was started, and so whether a cooldown is due.
bool Smartphone_App::PlayClip(const Clip& clip, float volume) {
    auto* audio = Quenzibo::AudioManager::Instance();
    if (!clip || !audio) return false;
    audio->PlaySound(clip, volume);
    return true;
}

Smartphone_App::Clip Smartphone_App::VoiceClip(const std::string& key) {
    return key.empty() ? nullptr : Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
}

engine::TweenPtr Smartphone_App::Fade(float alpha) {
    // Without a panel the app still takes its time, so its hooks run in the same order.
    if (!_canvasGroup) return engine::Sequence::Create()->AppendInterval(_fadeDuration);
    return engine::DOFade(_canvasGroup.get(), alpha, _fadeDuration)->SetEase(_fadeEase);
}

void Smartphone_App::Start() {
    Manager();
    _tapAudioCoolingDown = false;
}

// The callbacks of these tweens capture `this`, so none may outlive the component.
void Smartphone_App::OnDestroy() {
    if (_closeTween) _closeTween->Kill();
    if (_openSequence) _openSequence->Kill();
    if (_tapAudioCooldownSequence) _tapAudioCooldownSequence->Kill();
}

void Smartphone_App::Open() {
    // Opening again during the fade out drops that closing. Its completion would otherwise turn
    // the icons on and clear `_anyAppIsOpen` while the app is open again.
    if (IsClosing()) _closeTween->Kill();
    if (_openSequence) _openSequence->Kill();
    // The sequence covers the whole stay, not just the fade in. With the defaults the fade in ends
    // at 0.25 s, Close is called at 2.25 s and the fade out ends at 2.5 s.
    _openSequence = engine::Sequence::Create();
    _openSequence->OnStart([this] {
        SetInputEnabled(false);
        OnStartOpen();
    });
    _openSequence->Append(Fade(1));
    _openSequence->AppendCallback([this] { OnCompleteOpen(); });
    if (_automaticallyClose) _openSequence->AppendInterval(_timeToClose)->AppendCallback([this] { Close(); });
    // Set here and not in the start callback, so the flag is already true when Open returns.
    if (Smartphone_Manager* manager = Manager()) manager->_anyAppIsOpen = true;
}

void Smartphone_App::Close() {
    // A pending automatic close must not fire later.
    if (IsOpening()) _openSequence->Kill();
    // A second call during the fade out changes nothing, so the closing hooks don't run twice for
    // one closing.
    if (IsClosing()) return;
    _closeTween = Fade(0);
    _closeTween->OnStart([this] { OnStartClose(); });
    // Input comes back before the hook runs, so whatever OnCompleteClose starts, such as the end
    // of a round, can turn it off again without being overruled here.
    _closeTween->OnComplete([this] {
        SetInputEnabled(true);
        OnCompleteClose();
    });
}

void Smartphone_App::SetInputEnabled(bool enabled) {
    // With `_blocksRaycasts` false the panel keeps the flags it has, and just the game's input is
    // switched.
    if (_blocksRaycasts && _canvasGroup) {
        _canvasGroup->blocksRaycasts = !enabled;
        _canvasGroup->interactable = !enabled;
    }
    if (Smartphone_Manager* manager = Manager()) manager->SetInputEnabled(enabled);
}

void Smartphone_App::OnStartOpen() {
    if (Smartphone_Manager* manager = Manager()) manager->PlayVoiceSound(_onOpenAppVoiceKeys, false);
    if (_backgroundCanvasGroupAnimations) _backgroundCanvasGroupAnimations->DoShowAnimation(false);
}

void Smartphone_App::OnCompleteOpen() {
    Smartphone_Manager* manager = Manager();
    if (_pausesJukebox && manager && manager->Jukebox) manager->Jukebox->StopMusic();
    if (_possibleOnOpenAudioClips.empty()) return;
    // The clip is drawn when the delay is over, not when it is scheduled. A null entry in the list
    // simply plays nothing.
    Invoke("PlayOnOpenAudioClip", _onOpenAudioDelay, [this] {
        const int count = static_cast<int>(_possibleOnOpenAudioClips.size());
        PlayClip(_possibleOnOpenAudioClips[engine::Random::Range(0, count)], _onOpenAudioVolume);
    });
}

void Smartphone_App::OnStartClose() {
    Smartphone_Manager* manager = Manager();
    // Runs for a closing that came before the fade in was done too, when OnCompleteOpen has not
    // stopped the music.
    if (_pausesJukebox && manager && manager->Jukebox) manager->Jukebox->ContinueMusic();
    if (_backgroundCanvasGroupAnimations) _backgroundCanvasGroupAnimations->DoHideAnimation(false);
}

void Smartphone_App::OnCompleteClose() {
    if (Smartphone_Manager* manager = Manager()) {
        // The interaction is registered at the end of the closing as well as at the press of the
        // icon.
        manager->RegisterInteraction();
        manager->_anyAppIsOpen = false;
    }
}

void Smartphone_App::OnPointerClick(engine::PointerEventData&) {
    OnTap();
}

void Smartphone_App::OnTap() {
    if (_tapAudioCoolingDown) return;
    const bool clips = !_possibleOnTapAudioClips.empty(), keys = !_onTapVoiceKeys.empty();
    if (!clips && !keys) return;
    // With both lists filled, a draw from 0 to 99 takes a voice for 0 to 49 and a clip for 50 to
    // 99. With one list filled, `keys` alone points to it.
    const bool voice = clips && keys ? engine::Random::Range(0, 100) < 50 : keys;
    Clip clip =
        voice ? VoiceClip(_onTapVoiceKeys[engine::Random::Range(0, static_cast<int>(_onTapVoiceKeys.size()))])
              : _possibleOnTapAudioClips[engine::Random::Range(
                    0, static_cast<int>(_possibleOnTapAudioClips.size()))];
    // A missing clip plays nothing and holds no cooldown, so the next tap can sound.
    if (!PlayClip(clip)) return;
    _tapAudioCoolingDown = true;
    _tapAudioCooldownSequence = engine::Sequence::Create();
    // The cooldown lasts as long as the sound: after a clip of 0.5 s, taps are ignored for 0.5 s.
    _tapAudioCooldownSequence->AppendInterval(clip->length())->AppendCallback([this] {
        _tapAudioCoolingDown = false;
    });
}

}  // namespace Tumblewick::Games::Smartphone
