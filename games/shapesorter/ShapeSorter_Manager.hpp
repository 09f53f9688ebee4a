// The shape sorter's game: rounds of shuffled holes and pieces brought in, played until every piece
// is in its hole, the spoken name, praise and phrase of each shape, and the first-play tutorial that
// is also the reminder. The duties every game shares (input switch, voices, start and round events,
// finish on leaving) are kept here until the shared base game takes them over.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "games/shapesorter/ShapeSorter_BoardHost.hpp"
#include "games/shapesorter/ShapeSorter_HoleParticlesManager.hpp"
#include "games/shapesorter/ShapeSorter_HolesLayout.hpp"
#include "games/shapesorter/ShapeSorter_PiecesLayout.hpp"
#include "shell/catalog/GameData.hpp"
#include "shell/fx/TutorialHand.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_Manager : public engine::Component, public ShapeSorter_BoardHost {
  public:
    // Scene-set.
    GameDataPtr GameData;
    engine::Handle<ShapeSorter_PiecesLayout> _piecesLayout;
    engine::Handle<ShapeSorter_HolesLayout> _holesLayout;
    engine::Handle<ShapeSorter_HoleParticlesManager> _holesParticlesManager;
    engine::Handle<TutorialHand> _tutorialHand;
    std::string _matchTheShapesVoiceKey;
    std::string _dragTheShapeVoiceKey;
    std::vector<std::string> _correctInputVoiceKeys = {"Amazing",  "WellDone",         "GreatJob",
                                                       "KeepItUp", "YouAreDoingGreat", "ThatsImpressive"};
    std::vector<std::string> _incorrectInputVoiceKeys = {"UhOh", "KeepTrying", "Oops", "LetsTryAgain",
                                                         "TryAgain"};
    std::vector<std::string> _endGameVoiceKeys = {"Wow", "Superb", "YouDidGreat", "MissionAccomplished"};
    // Gives the child a moment to enjoy the finished board before the next round.
    float _pauseBetweenRounds = 1.5f;

    bool RoundIsCompleted() const { return !_piecesLayout || !_piecesLayout->AreTherePiecesLeft(); }
    bool IsInTutorialRoutine() const { return _isInTutorialRoutine; }
    bool SayingShapePhrase() const { return _sayingShapePhrase; }
    int roundsPlayed() const { return _roundsPlayed; }

    void StartGame();
    void RemindTutorial();
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool IsPlayingVoiceSound() const;
    void PlayVoiceSound(const std::vector<std::string>& keys, bool crucial);

    // The board's side.
    bool InputEnabled() const override { return _inputEnabled; }
    ShapeSorter_Hole* HoleBeingPointedAt() const override { return _holeBeingPointedAt.get(); }
    void SetHoleBeingPointedAt(ShapeSorter_Hole* hole) override { _holeBeingPointedAt = hole; }
    void SetGrabbedPiece(ShapeSorter_Piece* piece) override { _grabbedPiece = piece; }
    ShapeSorter_HoleParticlesManager* HolesParticlesManager() const override {
        return _holesParticlesManager.get();
    }
    void RemovePiece(ShapeSorter_Piece* piece) override;
    void PlayCorrectShapeAudio(const std::string& shapePhraseVoiceKey) override;
    void StopPlayCorrectShapeAudioRoutine() override;
    void PlayVoiceSound(const std::string& key, bool crucial) override;
    void PlayCorrectVoiceSound() override { PlayVoiceSound(_correctInputVoiceKeys, false); }
    void OnCorrectInput(bool playVoiceSound) override;
    bool OnIncorrectInput(bool playVoiceSound) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine StartSequence();
    engine::Routine GameloopRoutine();
    engine::Routine StartAnimations();
    engine::Routine EndRound();
    engine::Routine TutorialRoutine();
    engine::Routine PlayCorrectShapeAudioRoutine(std::string shapePhraseVoiceKey);
    engine::Routine PlayDragTheShapeSoundAfterShapeNameSound();
    void OnSceneChange(std::string currentScene, std::string nextScene);
    bool FirstPlay() const;
    std::string FirstPlayKey() const;

    engine::Handle<ShapeSorter_Piece> _grabbedPiece;
    engine::Handle<ShapeSorter_Piece> _nextTutorialPiece;
    engine::Handle<ShapeSorter_Hole> _nextTutorialHole;
    engine::Handle<ShapeSorter_Hole> _holeBeingPointedAt;
    bool _sayingShapePhrase = false;
    engine::Coroutine _playCorrectShapeAudioRoutine;
    bool _inputEnabled = false;
    bool _isInTutorialRoutine = false;
    bool _inFirstTutorial = false;
    float _timeAtGameStart = 0;
    float _timeAtRoundStart = 0;
    int _roundsPlayed = 0;
};

}  // namespace Tumblewick::Games::ShapeSorter
