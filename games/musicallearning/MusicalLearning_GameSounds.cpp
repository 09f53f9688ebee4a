// The carousel's sound player.
#include "games/musicallearning/MusicalLearning_GameSounds.hpp"

#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::MusicalLearning {
namespace {
// A key without a recording counts as 0 seconds, so the sequences still go on after just the
// pause.
float ClipLength(const std::string& key) {
    auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
    return clip ? clip->length() : 0;
}
}  // namespace

MusicalLearning_Manager* MusicalLearning_GameSounds::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<MusicalLearning_Manager>();
    return _manager.get();
}

void MusicalLearning_GameSounds::Start() {
    Manager();
}

void MusicalLearning_GameSounds::OnDestroy() {
    // The pending callbacks hold a plain pointer to this object, so they must not outlive it.
    KillSequences();
    if (_audioSource) _audioSource->Stop();
}

// Cancels what is pending and starts hiding the word.
void MusicalLearning_GameSounds::KillSequences() {
    // A killed sequence never reaches its remaining callbacks, including the one that clears
    // IsPlayingAudio. Play and PlaySong therefore set that flag themselves.
    if (_wordAudioInvokeSequence) _wordAudioInvokeSequence->Kill();
    if (_wordShowAndHideSequence) _wordShowAndHideSequence->Kill();
    _wordAudioInvokeSequence = _wordShowAndHideSequence = nullptr;
    if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoHideAnimation(false);
}

void MusicalLearning_GameSounds::Play(const std::string& letterAudioKey, const std::string& wordKey,
                                      bool foundLetter) {
    // With sound effects off the word is not shown either, and whatever is under way is left
    // alone.
    if (!Quenzibo::AudioManager::IsSfxEnabled()) return;
    IsPlayingAudio = true;
    KillSequences();
    if (_audioSource) _audioSource->Stop();  // also ends a song
    if (MusicalLearning_Manager* manager = Manager()) manager->PlayVoiceSound(letterAudioKey, true);
    _wordAudioInvokeSequence = engine::Sequence::Create();
    // The word waits for the letter's recording plus a pause: a 0.8 second letter and a 0.2 second
    // pause start it after 1 second. The key is captured by copy because the caller's string may
    // be gone by then.
    _wordAudioInvokeSequence->AppendInterval(ClipLength(letterAudioKey) + _timeBetweenAudios)
        ->AppendCallback([this, wordKey, foundLetter] { SpeakWord(wordKey, foundLetter); });
}

void MusicalLearning_GameSounds::SpeakWord(const std::string& wordKey, bool foundLetter) {
    if (MusicalLearning_Manager* manager = Manager()) manager->PlayVoiceSound(wordKey, true);
    if (auto* texts = Quenzibo::Localization::Instance(); texts && _wordText)
        _wordText->text = texts->GetText(wordKey);
    float showing = _wordTextScaleAnimations ? _wordTextScaleAnimations->ShowingDuration : 0;
    float hiding = _wordTextScaleAnimations ? _wordTextScaleAnimations->HidingDuration : 0;
    _wordShowAndHideSequence = engine::Sequence::Create();
    _wordShowAndHideSequence
        ->AppendCallback([this] {
            if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoShowAnimation(false);
        })
        ->AppendInterval(showing + _timeShowingWord)
        ->AppendCallback([this] {
            if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoHideAnimation(false);
        })
        ->AppendInterval(hiding)
        ->AppendCallback([this] { IsPlayingAudio = false; })
        ->InsertCallback(ClipLength(wordKey) + _timeBetweenAudios, [this, foundLetter] {
            // Called whether or not a letter was found; the manager gets the answer and decides.
            if (MusicalLearning_Manager* manager = Manager()) manager->TryPlayCorrectVoiceSound(foundLetter);
        });
}

void MusicalLearning_GameSounds::PlaySong(const std::shared_ptr<engine::AudioClip>& songClip) {
    if (!Quenzibo::AudioManager::IsSfxEnabled()) return;
    KillSequences();
    // The song cuts a word short: nothing of the letter plays any more.
    IsPlayingAudio = false;
    if (_jukebox) _jukebox->StopMusic();
    if (!_audioSource || !songClip) return;
    _audioSource->setClip(songClip);
    // The song repeats until the source is stopped, which here happens when a letter plays or this
    // object is destroyed.
    _audioSource->setLoop(true);
    _audioSource->Play();
}

}  // namespace Tumblewick::Games::MusicalLearning
