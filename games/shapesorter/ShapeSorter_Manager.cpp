// The shape sorter's game: its rounds, its spoken lines and its tutorial.
#include "games/shapesorter/ShapeSorter_Manager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::Games::ShapeSorter {

namespace {

// The longest a round end waits for the last words: a line that never reports its end (a missing or
// broken clip) must not keep the round from ending.
constexpr float kMaxVoiceWait = 10;

}  // namespace

void ShapeSorter_Manager::Awake() {
    TumblewickBaseGame::Awake();
    Register(this);
}

void ShapeSorter_Manager::StartGame() {
    // A new start must not inherit a raised flag, or the first round end could wait for a phrase
    // nobody is saying.
    _sayingShapePhrase = false;
    StartCoroutine(GameloopRoutine());
}

void ShapeSorter_Manager::RemindTutorial() {
    StartCoroutine(TutorialRoutine());
}

// Runs one round per pass for as long as both layouts exist: lay out, bring in, play, wait for the
// last words, celebrate. The layouts must be initialized before StartAnimations, because the
// pieces' entry ends at the places set there.
engine::Routine ShapeSorter_Manager::GameloopRoutine() {
    PlayVoiceSound(_matchTheShapesVoiceKey, false);
    while (_piecesLayout && _holesLayout) {
        // Forgets the last round's hole, so that a release in the new round is not judged by it.
        _holeBeingPointedAt = nullptr;
        co_await _piecesLayout->Initialize();
        co_await _holesLayout->Initialize();
        // Opens the board before the entry has run; each piece still stays untouchable until its
        // own entry is complete.
        SetInputEnabled(true);
        co_await StartAnimations();
        if (_inFirstTutorial) co_await TutorialRoutine();
        // Still needed after the tutorial: a piece counts as dropped on release, but leaves the
        // pending list only when its flight has ended.
        co_await engine::WaitUntil([this] { return RoundIsCompleted(); });
        SetInputEnabled(false);
        // A fixed deadline for both conditions below: a round completed at second 100 moves on at
        // 110 at the latest, even if a voice is still reported as playing.
        float waitEnd = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile([this, waitEnd] {
            return (IsPlayingVoiceSound() || _sayingShapePhrase) && engine::Time::time() < waitEnd;
        });
        // Started without waiting, so the holes go away while EndRound runs.
        StartCoroutine(_holesLayout->HideAnimation());
        co_await EndRound();
        // Counted only after EndRound has finished, so the number does not change during the
        // celebration.
        ++_roundsPlayed;
    }
}

engine::Routine ShapeSorter_Manager::StartAnimations() {
    co_await _holesLayout->ShowAnimation();
    engine::SequencePtr entry = _piecesLayout->DoEnterAnimation();
    co_await engine::WaitForSeconds(entry->Duration(true));
}

void ShapeSorter_Manager::RemovePiece(ShapeSorter_Piece* piece) {
    if (_piecesLayout) _piecesLayout->RemovePiece(piece);
}

void ShapeSorter_Manager::PlayCorrectShapeAudio(const std::string& shapePhraseVoiceKey) {
    if (_playCorrectShapeAudioRoutine) {
        StopCoroutine(_playCorrectShapeAudioRoutine);
        // The stopped routine never reaches the line that clears the flag, so it is cleared here.
        _sayingShapePhrase = false;
    }
    _playCorrectShapeAudioRoutine = StartCoroutine(PlayCorrectShapeAudioRoutine(shapePhraseVoiceKey));
}

void ShapeSorter_Manager::StopPlayCorrectShapeAudioRoutine() {
    if (!_playCorrectShapeAudioRoutine) return;
    StopCoroutine(_playCorrectShapeAudioRoutine);
    _playCorrectShapeAudioRoutine = {};
    // Left raised, the flag would hold the round end until its deadline.
    _sayingShapePhrase = false;
}

// Says the praise, waits until it is over, then starts the phrase. The flag covers the gap between
// the two, when no voice is playing yet but the phrase is still to come.
engine::Routine ShapeSorter_Manager::PlayCorrectShapeAudioRoutine(std::string shapePhraseVoiceKey) {
    _sayingShapePhrase = true;
    PlayCorrectVoiceSound();
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    PlayVoiceSound(shapePhraseVoiceKey, false);
    // From here IsPlayingVoiceSound alone tells whether the phrase is running; a phrase that could
    // not start therefore holds nothing up.
    _sayingShapePhrase = false;
}

// Leads the child through every piece not yet dropped: point at one, wait for a grab, show the way
// to its hole, wait for the release. It ends when Tutorial_GetNextTutorialPiece finds none.
engine::Routine ShapeSorter_Manager::TutorialRoutine() {
    IsInTutorialRoutine = true;
    while (true) {
        _nextTutorialPiece = _piecesLayout ? _piecesLayout->Tutorial_GetNextTutorialPiece() : nullptr;
        if (!_nextTutorialPiece) break;
        _nextTutorialHole =
            _holesLayout ? _holesLayout->GetHoleWithShape(_nextTutorialPiece->Shape) : nullptr;
        // The same piece again until it is in its hole: let go elsewhere, the hand comes back to it.
        while (_nextTutorialPiece && !_nextTutorialPiece->DroppedInHole()) {
            _nextTutorialPiece->Tutorial_SetHighlight(true);
            if (_tutorialHand)
                _tutorialHand->Show(_nextTutorialPiece->transform()->position(),
                                    TutorialHand::TutorialHandVisual::Scale);
            // Any grabbed piece ends the wait, not just the one pointed at; so does the pointed
            // piece ceasing to exist.
            co_await engine::WaitUntil(
                [this] { return static_cast<bool>(_grabbedPiece) || !_nextTutorialPiece; });
            if (!_nextTutorialPiece) break;
            _nextTutorialPiece->Tutorial_SetHighlight(false);
            // The tutorial follows the child's choice: if the hand points at the circle and the
            // square is picked up, the square and its hole become the target.
            if (_grabbedPiece && _grabbedPiece != _nextTutorialPiece) {
                _nextTutorialPiece = _grabbedPiece;
                _nextTutorialHole =
                    _holesLayout ? _holesLayout->GetHoleWithShape(_nextTutorialPiece->Shape) : nullptr;
            }
            // Read once and used for both waits in this pass; without a hand it is 0.
            float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
            if (_tutorialHand) _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);

            // Runs alongside, so the glow and the hand do not wait for the spoken name to end.
            StartCoroutine(PlayDragTheShapeSoundAfterShapeNameSound());
            if (_nextTutorialHole) _nextTutorialHole->Tutorial_SetHighlight(true);
            if (_tutorialHand && _nextTutorialPiece && _nextTutorialHole)
                _tutorialHand->MoveToTargetLoop(_nextTutorialPiece->gameObject(),
                                                _nextTutorialHole->gameObject(), false, 1.0f,
                                                engine::Ease::Linear, 0);
            // Drop clears _grabbedPiece, so every kind of release ends this wait. A drop into the
            // right hole has also set DroppedInHole by then, which ends the inner loop.
            co_await engine::WaitWhile(
                [this] { return _nextTutorialPiece && _grabbedPiece == _nextTutorialPiece; });
            if (_nextTutorialHole) _nextTutorialHole->Tutorial_SetHighlight(false);
            if (_tutorialHand) _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);
        }
    }
    IsInTutorialRoutine = false;
}

engine::Routine ShapeSorter_Manager::PlayDragTheShapeSoundAfterShapeNameSound() {
    // Remembers the piece, because the tutorial may have moved to another one by the time the name
    // has been spoken. The hint is then left out, as it is when nothing is held any more.
    engine::Handle<ShapeSorter_Piece> piece = _nextTutorialPiece;
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    if (piece && _nextTutorialPiece == piece && _grabbedPiece) PlayVoiceSound(_dragTheShapeVoiceKey, false);
}

}  // namespace Tumblewick::Games::ShapeSorter
