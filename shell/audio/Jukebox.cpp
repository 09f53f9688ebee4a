/*
 * Plays, stops and restarts one song through the shared audio service, driven by scene and
 * celebration events. _song says whether there is anything to play, and _paused lets StopMusic and
 * ContinueMusic act only in turn. Each operation asks MusicOn first and does nothing, state
 * included, while music is off.
 */
#include "shell/audio/Jukebox.hpp"

#include "services/audio/AudioManager.hpp"
#include "shell/game/CelebrationManager.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick {
namespace {
using Celebration = Games::CelebrationManager;

// The audio service when music is switched on, else null.
Quenzibo::AudioManager* MusicOn() {
    Quenzibo::AudioManager* audio = Quenzibo::AudioManager::Instance();
    return audio && audio->musicEnabled() ? audio : nullptr;
}
}  // namespace

void Jukebox::OnEnable() {
    if (auto* transitioner = SceneTransitioner::Instance())
        transitioner->OnTransitionStarted.Add(this, &Jukebox::StopMusic);
    // The celebration events are static and not tied to this scene's object, hence the matching
    // removal in OnDisable.
    Celebration::OnStartCelebration.Add(this, &Jukebox::StopMusic);
    Celebration::OnFinishingCelebration.Add(this, &Jukebox::ContinueMusic);
}

void Jukebox::OnDisable() {
    if (auto* transitioner = SceneTransitioner::Instance())
        transitioner->OnTransitionStarted.Remove(this, &Jukebox::StopMusic);
    Celebration::OnStartCelebration.Remove(this, &Jukebox::StopMusic);
    Celebration::OnFinishingCelebration.Remove(this, &Jukebox::ContinueMusic);
}

void Jukebox::Start() {
    // Returning here leaves _song null, so stopping and continuing do nothing later even if music
    // is switched on; PlayMusic can still set a song.
    if (!MusicOn()) return;
    _song = _gameData ? _gameData->BackgroundSong() : nullptr;
    // A song that waits for code counts as paused, which is what lets the first ContinueMusic
    // start it.
    _paused = !(HasMusic() && _startAutomatically);
    if (_startAutomatically) PlayMusic(_song);
}

void Jukebox::PlayMusic(const Clip& song) {
    Quenzibo::AudioManager* audio = MusicOn();
    if (!audio) return;
    _song = song;
    _paused = false;
    audio->PlayMusic(song, _volume);
}

void Jukebox::StopMusic() {
    Quenzibo::AudioManager* audio = MusicOn();
    if (!audio || !HasMusic() || _paused) return;
    _paused = true;
    audio->StopMusic();
}

void Jukebox::ContinueMusic() {
    Quenzibo::AudioManager* audio = MusicOn();
    if (!audio || !HasMusic() || !_paused) return;
    _paused = false;
    audio->PlayMusic(_song, _volume);
}

}  // namespace Tumblewick
