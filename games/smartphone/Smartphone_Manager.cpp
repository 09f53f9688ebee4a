// The toy phone's start, tutorials and reminders.
#include "games/smartphone/Smartphone_Manager.hpp"

#include "engine/core/Random.hpp"
#include "games/smartphone/Smartphone_AppButton.hpp"
#include "games/smartphone/Smartphone_GameModeSelector.hpp"

namespace Tumblewick::Games::Smartphone {

namespace {
constexpr float kTutorialHandScale = 0.5f;
}  // namespace

void Smartphone_Manager::Awake() {
    TumblewickBaseGame::Awake();
    GameMode = _startGameMode;
}

void Smartphone_Manager::StartGame() {
    if (_tutorialHand) _tutorialHand->SetScale(kTutorialHandScale);
    IsInTutorialRoutine = false;
    CanChangeGameMode = true;
    SetInputEnabled(true);
    if (_inFirstTutorial) StartCoroutine(FirstTutorial());
}

void Smartphone_Manager::RemindTutorial() {
    // The base game sends no idle reminder while a tutorial runs, so none is running here.
    if (GameMode == Smartphone_GameMode::Numbers)
        StartCoroutine(ShowChangeGameModeTutorial(true));
    else
        StartCoroutine(ShowRandomAppTutorial(1));
}

void Smartphone_Manager::ShowHand(engine::Component* over) {
    if (_tutorialHand && over)
        _tutorialHand->Show(over->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
}

void Smartphone_Manager::HideHand() {
    if (_tutorialHand) _tutorialHand->Hide();
}

engine::Routine Smartphone_Manager::FirstTutorial() {
    IsInTutorialRoutine = true;
    co_await ShowRandomAppTutorial(_appsNeededToOpenInFirstTutorial);
    co_await ShowChangeGameModeTutorial(false);
    // Stored as soon as the child has opened the apps and moved the switch once.
    SetFirstTutorialCompleted();
    RegisterInteraction();
    IsInTutorialRoutine = false;
}

engine::Routine Smartphone_Manager::ShowRandomAppTutorial(int numberOfApps) {
    CanChangeGameMode = false;
    IsInTutorialRoutine = true;
    for (int i = 0; i < numberOfApps && !_appButtons.empty(); ++i) {
        SetInputEnabled(true);
        const int count = static_cast<int>(_appButtons.size());
        Smartphone_AppButton* pick = nullptr;
        do {
            pick = _appButtons[engine::Random::Range(0, count)].get();
        } while (count > 1 && pick == _nextTutorialAppButton.get());
        _nextTutorialAppButton = pick;
        if (pick) PlayVoiceSound(pick->_tapHereVoiceKeys, false);
        ShowHand(pick);
        // Any icon counts, not only the one pointed at.
        co_await engine::WaitUntil([this] { return _anyAppIsOpen; });
        HideHand();
        SetInputEnabled(false);
        co_await engine::WaitWhile([this] { return _anyAppIsOpen; });
    }
    SetInputEnabled(true);
    RegisterInteraction();
    CanChangeGameMode = true;
    IsInTutorialRoutine = false;
}

engine::Routine Smartphone_Manager::ShowChangeGameModeTutorial(bool openApp) {
    IsInTutorialRoutine = true;
    PlayVoiceSound(_pressGameModeVoiceKeys, false);
    const Smartphone_GameMode remembered = GameMode;
    ShowHand(_gameModeSelector.get());
    co_await engine::WaitWhile([this, remembered] { return GameMode == remembered; });
    HideHand();
    if (openApp) co_await ShowRandomAppTutorial(1);
    RegisterInteraction();
    IsInTutorialRoutine = false;
}

}  // namespace Tumblewick::Games::Smartphone
