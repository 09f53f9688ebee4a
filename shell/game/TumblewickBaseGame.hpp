// The base of every mini-game's manager: the start sequence of a game scene (first-play flag,
// interstitial request, waiting for the cover and for popups, start_game), the idle reminder and the
// time-based recommendation, the wrong-answer reminder, spoken praise and encouragement, the EndRound
// routine every game runs at the end of a round, the back key and finish_game when the scene is left.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "services/init/Singleton.hpp"
#include "shell/catalog/GameData.hpp"
#include "shell/fx/TutorialHand.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/game/IncorrectInputCounter.hpp"
#include "shell/game/PlayClock.hpp"

namespace Tumblewick::Games {

class TumblewickBaseGame : public Singleton<TumblewickBaseGame> {
  public:
    static constexpr const char* kFirstTutorialKeySuffix = "_TUTORIAL_COMPLETED";

    // The active game as a game's own manager type; null when it is another game's.
    template <class Game>
    static Game* InstanceAs() {
        return dynamic_cast<Game*>(Instance());
    }

    // Scene-set.
    GameDataPtr GameData;
    int _roundsToRecommendOtherGames = 3;  // negative: never after a round
    int _timeToRecommendOtherGames = -1;   // seconds; negative: never during play
    int _incorrectInputsToRemindTutorial = -1;
    float _timeWithoutInteractionToRemindTutorial = -1;
    std::vector<std::string> _correctInputVoiceKeys = {"Amazing",  "WellDone",         "GreatJob",
                                                       "KeepItUp", "YouAreDoingGreat", "ThatsImpressive"};
    std::vector<std::string> _incorrectInputVoiceKeys = {
        "UhOh",     "KeepTrying",    "Oops",         "LetsTryAgain",    "ItsOk", "WellGetItNextTime",
        "TryAgain", "YouAreSoClose", "ComeOnFriend", "ComeOnYouCanDoIt"};
    std::vector<std::string> _endGameVoiceKeys = {"Wow",      "Wow2",   "WellDone",    "Amazing",
                                                  "GreatJob", "Superb", "YouDidGreat", "MissionAccomplished"};

    // Set by a game while its tutorial demonstration runs: the idle clock is held and wrong answers
    // do not remind.
    bool IsInTutorialRoutine = false;
    bool InputEnabled() const { return _inputEnabled; }

    // The storage key of the first-play flag: the scene name in upper case + "_TUTORIAL_COMPLETED".
    std::string _pp_firstTutorialCompleted() const;

    // The end of a round, which the game waits for (see the .cpp for its order).
    engine::Routine EndRound();
    void SetFirstTutorialCompleted();

    virtual void StartGame() = 0;
    virtual void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    virtual void OnCorrectInput(bool playVoiceSound);
    // Answers whether the wrong answer fired a tutorial reminder.
    virtual bool OnIncorrectInput(bool playVoiceSound);
    virtual void RegisterInteraction();
    virtual void RemindTutorial() {}

    void PlayVoiceSound(const std::vector<std::string>& keys, bool crucial);
    void PlayVoiceSound(const std::string& key, bool crucial);
    void PlayCorrectVoiceSound() { PlayVoiceSound(_correctInputVoiceKeys, false); }
    void PlayIncorrectVoiceSound() { PlayVoiceSound(_incorrectInputVoiceKeys, false); }
    void PlayEndGameVoiceSound() { PlayVoiceSound(_endGameVoiceKeys, true); }
    bool IsPlayingVoiceSound() const;

    engine::Routine ShowCenteredText(std::string text, std::shared_ptr<engine::AudioClip> audio);
    engine::Routine ShowCorrectIcon();
    engine::Routine ShowCorrectIcon(engine::Vec3 worldPosition);

    const PlayClock& clock() const { return _clock; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The back key; a game that has its own per-frame step calls this one too.
    void Update() override;

  protected:
    engine::Handle<InGameUIManager> _UIManager;
    bool _inFirstTutorial = false;
    engine::Handle<TutorialHand> _tutorialHand;

  private:
    engine::Routine StartSequence();
    engine::Routine TimedSystemsRoutine();
    bool CelebrationPlaying() const;
    bool RecommendationPopupOpen() const;
    void OnSceneChange(std::string currentScene, std::string nextScene);
    const std::string& SceneName() const;

    PlayClock _clock;
    IncorrectInputCounter _incorrectInputs;
    bool _exitInUpdate = false;
    bool _inputEnabled = false;
};

}  // namespace Tumblewick::Games
