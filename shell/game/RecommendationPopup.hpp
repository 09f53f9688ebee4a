// The popup of a game scene that suggests another mini-game: the other game's background, name and
// picture under a random title with its spoken line; it closes itself after a while, and its big button
// takes the child straight to that game. Until the child has once followed a suggestion while the hint
// was on, a pointing hand shows where to tap.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "services/localization/SetText.hpp"
#include "shell/catalog/GameData.hpp"
#include "shell/fx/TutorialHand.hpp"
#include "shell/popups/AnimatedPopup.hpp"

namespace Tumblewick::Games {

class RecommendationPopup : public AnimatedPopup {
  public:
    // The background shown when the game of `SceneName` is recommended.
    struct RecommendationPopupBackground {
        std::string SceneName;
        engine::Handle<engine::GameObject> Object;
    };

    std::string _pp_TutorialCompletedKey = "RECOMMENDATION_POPUP_TUTORIAL_COMPLETED";
    // Scene-set.
    float _timeToCloseAutomatically = 30;
    engine::Handle<Quenzibo::SetText> _gameNameSetText;
    engine::Handle<engine::Image> _gameScreenshotImage;
    engine::Handle<engine::Button> _swapSceneButton;
    engine::Handle<Quenzibo::SetText> _titleSetText;
    std::vector<std::string> _possibleTitleKeys;
    std::vector<std::string> _possibleVoiceKeys;  // the spoken line of each title, in the same order
    std::vector<RecommendationPopupBackground> _backgrounds;
    engine::Handle<TutorialHand> _tutorialHand;
    std::string _tapForMoreFunVoiceKey;

    // Fills the popup with a game other than `currentGameData` and opens it; a catalogue with no other
    // game leaves it closed.
    void Open(const GameDataPtr& currentGameData);
    void Close();
    const GameDataPtr& recommendedGameData() const { return _recommendedGameData; }
    bool inTutorial() const { return _inTutorial; }

    void Start() override;
    void OnEnable() override;

  protected:
    void CloseAnimation() override;

  private:
    bool Fill(const GameDataPtr& currentGameData);
    // Each timer counts from its own opening.
    engine::Routine CloseTimerRoutine(float openedAt);
    engine::Routine HintRoutine();
    void ResetTutorialHandScaleToOriginal();
    void OnSwapSceneButtonClick();
    // One of each at a time: a second Open restarts them instead of adding another.
    void Restart(engine::Coroutine& slot, engine::Routine routine);
    void Stop(engine::Coroutine& slot);

    GameDataPtr _recommendedGameData;
    std::shared_ptr<engine::AudioClip> _randomStartAudioClip;
    float _tutorialHandOriginalScale = 1;
    bool _inTutorial = false;
    engine::Coroutine _closeTimerRoutine;
    engine::Coroutine _hintRoutine;
    float _timeAtOpen = 0;
};

}  // namespace Tumblewick::Games
