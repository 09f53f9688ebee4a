// The shape sorter's game: rounds of shuffled holes and pieces brought in, played until every piece
// is in its hole, the spoken name, praise and phrase of each shape, and the first-play tutorial that
// is also the reminder. The start, the reminders, the round end and leaving are the base game's.
#pragma once
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "games/shapesorter/ShapeSorter_BoardHost.hpp"
#include "games/shapesorter/ShapeSorter_HoleParticlesManager.hpp"
#include "games/shapesorter/ShapeSorter_HolesLayout.hpp"
#include "games/shapesorter/ShapeSorter_PiecesLayout.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::ShapeSorter {

// Runs the rounds and serves as the board that the pieces talk to. Pieces report a grab, a release
// and a finished flight through the ShapeSorter_BoardHost overrides, which store the state or pass
// the call to the layouts and the base game. The routines do not get called back: they poll that
// state, above all _grabbedPiece, _sayingShapePhrase and the pieces left, and move on when it
// changes. The spoken phrase runs as its own coroutine, so a new grab can cut it short.
class ShapeSorter_Manager : public TumblewickBaseGame, public ShapeSorter_BoardHost {
  public:
    // Scene-set.
    engine::Handle<ShapeSorter_PiecesLayout> _piecesLayout;
    engine::Handle<ShapeSorter_HolesLayout> _holesLayout;
    engine::Handle<ShapeSorter_HoleParticlesManager> _holesParticlesManager;
    std::string _matchTheShapesVoiceKey;
    std::string _dragTheShapeVoiceKey;

    // A missing layout counts as completed, so a wait on this cannot hang for want of pieces.
    bool RoundIsCompleted() const { return !_piecesLayout || !_piecesLayout->AreTherePiecesLeft(); }
    bool SayingShapePhrase() const { return _sayingShapePhrase; }
    // Rounds whose EndRound has finished; the one being played is not included.
    int roundsPlayed() const { return _roundsPlayed; }

    void StartGame() override;
    void RemindTutorial() override;

    // The board's side.
    bool InputEnabled() const override { return TumblewickBaseGame::InputEnabled(); }
    ShapeSorter_Hole* HoleBeingPointedAt() const override { return _holeBeingPointedAt.get(); }
    void SetHoleBeingPointedAt(ShapeSorter_Hole* hole) override { _holeBeingPointedAt = hole; }
    // Grab passes the piece and Drop passes null; the tutorial reads both as its signals.
    void SetGrabbedPiece(ShapeSorter_Piece* piece) override { _grabbedPiece = piece; }
    ShapeSorter_HoleParticlesManager* HolesParticlesManager() const override {
        return _holesParticlesManager.get();
    }
    void RemovePiece(ShapeSorter_Piece* piece) override;
    void PlayCorrectShapeAudio(const std::string& shapePhraseVoiceKey) override;
    void StopPlayCorrectShapeAudioRoutine() override;
    using TumblewickBaseGame::PlayVoiceSound;
    // The base must be named in the call: unqualified, it would resolve to this override and call
    // itself without end.
    void PlayVoiceSound(const std::string& key, bool crucial) override {
        TumblewickBaseGame::PlayVoiceSound(key, crucial);
    }
    void PlayCorrectVoiceSound() override { TumblewickBaseGame::PlayCorrectVoiceSound(); }
    void OnCorrectInput(bool playVoiceSound) override { TumblewickBaseGame::OnCorrectInput(playVoiceSound); }
    bool OnIncorrectInput(bool playVoiceSound) override {
        return TumblewickBaseGame::OnIncorrectInput(playVoiceSound);
    }

    void Awake() override;

  private:
    engine::Routine GameloopRoutine();
    engine::Routine StartAnimations();
    engine::Routine TutorialRoutine();
    // Takes the key by value because the coroutine uses it after a wait, when the caller's string
    // may be gone.
    engine::Routine PlayCorrectShapeAudioRoutine(std::string shapePhraseVoiceKey);
    engine::Routine PlayDragTheShapeSoundAfterShapeNameSound();

    // Null while no piece is held.
    engine::Handle<ShapeSorter_Piece> _grabbedPiece;
    engine::Handle<ShapeSorter_Piece> _nextTutorialPiece;
    engine::Handle<ShapeSorter_Hole> _nextTutorialHole;
    engine::Handle<ShapeSorter_Hole> _holeBeingPointedAt;
    // True from the start of the praise until the phrase has been started, not until it has been
    // heard.
    bool _sayingShapePhrase = false;
    // Kept so that a new phrase or a new grab can stop the one in progress.
    engine::Coroutine _playCorrectShapeAudioRoutine;
    int _roundsPlayed = 0;
};

}  // namespace Tumblewick::Games::ShapeSorter
