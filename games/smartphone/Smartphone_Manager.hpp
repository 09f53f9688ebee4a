// The toy phone's game: a phone with a grid of app icons and a two-position mode switch. In Apps mode
// an icon opens its app on the phone's screen for a moment; in Numbers mode it says its number. The
// first play has the child open a few apps and then move the switch; idle reminders point the same
// way. There are no rounds of its own: the letters app ends a round after its last letter.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "games/smartphone/Smartphone_GameMode.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_AppButton;
class Smartphone_GameModeSelector;

class Smartphone_Manager : public TumblewickBaseGame {
  public:
    // Scene-set.
    Smartphone_GameMode _startGameMode = Smartphone_GameMode::Apps;
    engine::Handle<engine::Animator> SmartphoneAnimator;
    engine::Handle<engine::Animator> BackgroundAnimator;
    engine::Handle<Smartphone_GameModeSelector> GameModeSelector;
    engine::Handle<Tumblewick::Jukebox> Jukebox;
    int _appsNeededToOpenInFirstTutorial = 2;
    std::vector<std::string> _pressGameModeVoiceKeys;
    std::vector<engine::Handle<Smartphone_AppButton>> _appButtons;
    engine::Handle<Smartphone_GameModeSelector> _gameModeSelector;  // where the switch tutorial points
    std::string _appsModeVoiceKey;
    std::string _numbersModeVoiceKey;

    Smartphone_GameMode GameMode = Smartphone_GameMode::Apps;
    // Set when an app's opening starts, cleared when its closing completes.
    bool _anyAppIsOpen = false;
    // The switch responds; off while the app tutorial runs.
    bool CanChangeGameMode = false;

    bool inFirstTutorial() const { return _inFirstTutorial; }
    Smartphone_AppButton* nextTutorialAppButton() const { return _nextTutorialAppButton.get(); }

    void StartGame() override;
    void RemindTutorial() override;

    engine::Routine ShowRandomAppTutorial(int numberOfApps);
    engine::Routine ShowChangeGameModeTutorial(bool openApp);

    void Awake() override;

  private:
    engine::Routine FirstTutorial();
    void ShowHand(engine::Component* over);
    void HideHand();

    engine::Handle<Smartphone_AppButton> _nextTutorialAppButton;
};

}  // namespace Tumblewick::Games::Smartphone
