// The carousel's song button.
#include "games/musicallearning/MusicalLearning_SongButton.hpp"

#include "engine/core/GameObject.hpp"
#include "games/musicallearning/MusicalLearning_GameSounds.hpp"
#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "games/musicallearning/MusicalLearning_SongModePatternMovement.hpp"
#include "shell/audio/Jukebox.hpp"

namespace Tumblewick::Games::MusicalLearning {

void MusicalLearning_SongButton::OnDestroy() {
    MusicalLearning_Button::OnDestroy();
    if (_canvasGroupTween) _canvasGroupTween->Kill();
}

void MusicalLearning_SongButton::PressButtonEffect() {
    // A second press while the effect runs does nothing, so the song and the voice don't start
    // again. Only Deselect clears the flag.
    if (_isPlaying) return;
    MusicalLearning_Manager* manager = Manager();
    // Leaving before _isPlaying is set means that a press without a manager can be tried again
    // later.
    if (!manager) return;
    manager->PlayParticles(_pressParticlesSprite, false);
    _isPlaying = true;
    if (manager->GameSounds) manager->GameSounds->PlaySong(_songAudioClip);
    manager->PlayVoiceSound(_songModeVoiceKeys, false);
    FadePattern(1);
    for (auto& particles : _songModeParticles)
        if (particles) particles->Play();
    for (auto& character : _characters)
        if (character) character->Show();
}

void MusicalLearning_SongButton::Deselect() {
    // Undoes PressButtonEffect step by step, after the base class has done its own part. It
    // doesn't look at _isPlaying, so these steps also run for a button that hadn't started its
    // song.
    MusicalLearning_Button::Deselect();
    MusicalLearning_Manager* manager = Manager();
    if (manager && manager->GameSounds && manager->GameSounds->_jukebox)
        manager->GameSounds->_jukebox->ContinueMusic();
    FadePattern(0);
    for (auto& particles : _songModeParticles)
        if (particles) particles->Stop();
    for (auto& character : _characters)
        if (character) character->Hide();
    _isPlaying = false;
}

void MusicalLearning_SongButton::FadePattern(float alpha) {
    // The fade under way is killed before its pointer is replaced, so that a quick select and
    // deselect don't leave two tweens pulling at the same alpha.
    if (_canvasGroupTween) _canvasGroupTween->Kill();
    _canvasGroupTween = FadePatternLayer(_songModePatternCanvasGroup.get(), alpha);
}

}  // namespace Tumblewick::Games::MusicalLearning
