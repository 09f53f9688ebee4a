// The animal wheel's game: free play with the wheel and its lever, where a centred animal is named and
// heard and the music item starts a music mode (song, confetti, dancing characters) for as long as it
// stays in the window; and a quiz, started with the mode button, where the child turns the wheel to
// the animal whose sound was played. A found animal ends the round with the celebration and the game
// returns to free play. The first play shows the three ways to play: the wheel, the lever, the button.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "games/rotavox/Rotavox_WheelItem.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::MusicalLearning {
class MusicalLearning_SongModeCharacter;
}

namespace Tumblewick::Games::Rotavox {

class Rotavox_Wheel;
class Rotavox_Handle;
class Rotavox_GameSounds;
class Rotavox_ChangeGameModeButton;

class Rotavox_Manager : public TumblewickBaseGame {
  public:
    // Scene-set.
    engine::Handle<Rotavox_Wheel> _wheel;
    engine::Handle<Rotavox_Handle> _handle;
    engine::Handle<Rotavox_GameSounds> GameSounds;
    engine::Handle<engine::ParticleSystem> _musicModeConfettiParticles;
    engine::Handle<engine::CanvasGroup> _musicModeCanvasGroup;
    std::vector<engine::Handle<MusicalLearning::MusicalLearning_SongModeCharacter>> _characters;
    engine::Handle<Rotavox_ChangeGameModeButton> _changeGameModeButton;
    engine::Handle<engine::CanvasGroup> _quizModeCanvasGroup;
    std::string _findTheAnimalVoiceKey;
    engine::Vec2 _timeBetweeenWhatIsItSoundsRange{6, 10};
    std::vector<std::string> _whereIsItVoiceKeys;
    engine::Handle<engine::ParticleSystem> _onWheelSectionCenteredParticles;
    float _timeBetweenTutorialPhases = 1;
    std::vector<std::string> _tapHereVoiceKeys;
    std::vector<std::string> _keepSearchingVoiceKeys;
    std::string _tapHereForMoreFunKey;

    bool IsInMusicMode = false;
    bool IsInQuizMode = false;
    bool CanInteractWithChangeModeButton = false;
    bool CanSectionsBeActivatedWhenCentered = true;

    const Rotavox_WheelItemPtr& quizModeAnimalItem() const { return _quizModeAnimalItem; }
    bool inFirstTutorial() const { return _inFirstTutorial; }

    void StartGame() override;
    void RemindTutorial() override;

    void PlayOnWheelSectionCenteredParticles();
    void StartMusicMode();
    void StopMusicMode();
    // A centred animal while the quiz runs.
    void CheckQuizModeAnimalItem(const Rotavox_WheelItemPtr& item);
    // Starts the quiz; false (nothing changes) when the wheel holds no animal to look for.
    bool StartQuizMode();
    engine::Routine StopQuizModeRoutine(bool celebration);

    void OnDestroy() override;

  private:
    engine::Routine StartQuizModeRoutine();
    engine::Routine WhereIsItRoutine();
    engine::Routine FindTheAnimalRoutine(bool tutorial, bool reminding);
    engine::Routine IncorrectVoiceAfterAnimalAudiosRoutine();
    engine::Routine TutorialRoutine();
    void SetMusicMode(bool on);
    void Stop(engine::Coroutine& routine);
    void ShowHand(engine::Vec3 position, TutorialHand::TutorialHandVisual visual);
    void HideHand();

    engine::TweenPtr _musicModeCanvasGroupTween, _quizModeCanvasGroupTween;
    engine::Coroutine _inQuizModeSoundsRoutine, _playIncorrectVoiceSoundAfterAnimalAudiosRoutine;
    std::vector<engine::Coroutine> _playFindTheAnimalSoundReminderRoutines;  // all still running
    engine::Coroutine _quizModeStartRoutine;
    Rotavox_WheelItemPtr _quizModeAnimalItem;
};

}  // namespace Tumblewick::Games::Rotavox
