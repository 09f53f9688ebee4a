// The letter carousel's game: free play with no rounds. The first play points at the centred button,
// then at its left neighbour, with the carousel held still and other taps ignored. An idle child is
// shown a neighbour to tap or asked to find a letter; that letter is greeted with particles and praise
// whenever it is pressed, until another is asked for.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_Scroll;
class MusicalLearning_GameSounds;
class MusicalLearning_Button;

class MusicalLearning_Manager : public TumblewickBaseGame {
  public:
    // Scene-set.
    engine::Handle<MusicalLearning_Scroll> Scroll;
    engine::Handle<MusicalLearning_GameSounds> GameSounds;
    engine::Handle<engine::GameObject> _inputBlocker;
    float _probilityOfCorrectVoiceSound = 25;  // per cent
    engine::Handle<engine::ParticleSystem> _pressParticles, _reactionParticles;
    float _timeBetweenFindLetterAudioAndLetter = 0.5f;
    std::string _findLetterVoiceKey;
    std::vector<std::string> _tapHereVoiceKeys;
    std::vector<std::string> _alphabet = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

    // The letter last asked for; empty until the first find-a-letter reminder.
    std::string LetterToFind;
    bool _nextTutorialButtonClicked = false;

    bool IsNextTutorialButton(const MusicalLearning_Button* button) const;
    bool inFirstTutorial() const { return _inFirstTutorial; }
    // A burst in the shape of the pressed button's picture, and more for the letter asked for.
    void PlayParticles(const std::shared_ptr<engine::Sprite>& sprite, bool foundLetter);
    // Praise after a word: always for the letter asked for, else by chance; never in a tutorial.
    void TryPlayCorrectVoiceSound(bool force);
    // Whether a random integer `draw` (0 to 99) gives praise after a word.
    bool PraiseFollows(int draw) const { return _probilityOfCorrectVoiceSound > static_cast<float>(draw); }
    // A letter of the alphabet other than the centred one.
    std::string DrawLetterToFind() const;

    void StartGame() override;
    void SetInputEnabled(bool enabled) override;
    void RemindTutorial() override;

  private:
    engine::Routine FirstTutorial();
    engine::Routine ShowTapButtonTutorial(MusicalLearning_Button* button);
    engine::Routine FindLetterRoutine();

    std::shared_ptr<engine::AudioClip> _findLetterAudioClip;
    engine::Handle<MusicalLearning_Button> _nextTutorialButton;
};

}  // namespace Tumblewick::Games::MusicalLearning
