// The wheel's sound player.
#include "games/rotavox/Rotavox_GameSounds.hpp"

#include "games/rotavox/Rotavox_Manager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::Rotavox {

// Chains an animal's audio as two tween sequences and lets the song take turns with the jukebox.
// PlayAnimalSounds starts the first sequence, whose callback builds the second, and KillSequences
// cancels both before new audio takes the source. Spoken names go through the manager's voice
// player, while animal sounds and the song share _audioSource and so replace each other. The
// manager's routines poll IsPlayingAudio to learn when an animal's audio has ended.
Rotavox_Manager* Rotavox_GameSounds::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Rotavox_Manager>();
    return _manager.get();
}

void Rotavox_GameSounds::Start() {
    Manager();
}

void Rotavox_GameSounds::OnDestroy() {
    KillSequences();
    if (_audioSource) _audioSource->Stop();
}

// Either sequence may be the pending one, since the second exists only once the first has fired.
// IsPlayingAudio is left alone, which lets PlayAnimalSounds raise it before this call.
void Rotavox_GameSounds::KillSequences() {
    if (_animalSoundInvokeSequence) _animalSoundInvokeSequence->Kill();
    if (_repeatNameInvokeSequence) _repeatNameInvokeSequence->Kill();
    _animalSoundInvokeSequence = _repeatNameInvokeSequence = nullptr;
}

void Rotavox_GameSounds::PlayAnimalSounds(const std::shared_ptr<engine::AudioClip>& animalSoundClip,
                                          const std::string& animalNameKey) {
    if (!Quenzibo::AudioManager::IsSfxEnabled()) return;
    IsPlayingAudio = true;
    KillSequences();
    if (_audioSource) _audioSource->Stop();
    auto nameClip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(animalNameKey);
    float nameLength = nameClip ? nameClip->length() : 0;
    float soundLength = animalSoundClip ? animalSoundClip->length() : 0;
    if (Rotavox_Manager* manager = Manager()) manager->PlayVoiceSound(animalNameKey, true);
    if (auto* texts = Quenzibo::Localization::Instance(); texts && _wordText)
        _wordText->text = texts->GetText(animalNameKey);
    if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoShowAnimation(false);
    _animalSoundInvokeSequence = engine::Sequence::Create();
    // With a name of 1 s, a sound of 2 s and the default gap of 0.5 s, the sound starts at 1.5 s,
    // the name repeats at 4 s and the flag falls at 5 s. A missing clip counts as 0 s.
    _animalSoundInvokeSequence->AppendInterval(nameLength + _timeBetweenAudios)
        ->AppendCallback([this, animalSoundClip, nameLength, soundLength, animalNameKey] {
            if (_audioSource && animalSoundClip) {
                // PlaySong may have left the source looping.
                _audioSource->setLoop(false);
                _audioSource->setClip(animalSoundClip);
                _audioSource->Play();
            }
            _repeatNameInvokeSequence = engine::Sequence::Create();
            _repeatNameInvokeSequence->AppendInterval(soundLength + _timeBetweenAudios)
                ->AppendCallback([this, animalNameKey] {
                    if (Rotavox_Manager* manager = Manager()) manager->PlayVoiceSound(animalNameKey, true);
                })
                ->AppendInterval(nameLength)
                ->AppendCallback([this] {
                    IsPlayingAudio = false;
                    if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoHideAnimation(false);
                });
        });
}

void Rotavox_GameSounds::PlaySong() {
    if (!Quenzibo::AudioManager::IsSfxEnabled()) return;
    KillSequences();  // what an animal had set stays as it is
    if (_jukebox) _jukebox->StopMusic();
    if (!_audioSource || !_songClip) return;
    _audioSource->setClip(_songClip);
    _audioSource->setLoop(true);
    _audioSource->Play();
}

void Rotavox_GameSounds::ContinueJukeboxMusic() {
    if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
    if (_jukebox) _jukebox->ContinueMusic();
}

// Clears the flag and hides the word here because the callback that would have done so has just
// been cancelled.
void Rotavox_GameSounds::Stop() {
    KillSequences();
    IsPlayingAudio = false;
    if (_wordTextScaleAnimations) _wordTextScaleAnimations->DoHideAnimation(false);
    if (_audioSource) _audioSource->Stop();
}

}  // namespace Tumblewick::Games::Rotavox
