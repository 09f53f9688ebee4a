// The shape sorter's game: its rounds, its spoken lines and its tutorial.
#include "games/shapesorter/ShapeSorter_Manager.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Time.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick::Games::ShapeSorter {

namespace {

// The longest a round end waits for the last words: a line that never reports its end (a missing or
// broken clip) must not keep the round from ending.
constexpr float kMaxVoiceWait = 10;

}  // namespace

void ShapeSorter_Manager::Awake() {
    Register(this);
}

void ShapeSorter_Manager::Start() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneChange.Add(this, &ShapeSorter_Manager::OnSceneChange);
    StartCoroutine(StartSequence());
}

void ShapeSorter_Manager::OnDestroy() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneChange.Remove(this, &ShapeSorter_Manager::OnSceneChange);
}

std::string ShapeSorter_Manager::FirstPlayKey() const {
    std::string key = GameData ? GameData->SceneName() : "ShapeSorter";
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key + "_TUTORIAL_COMPLETED";
}

bool ShapeSorter_Manager::FirstPlay() const {
    return engine::Prefs::GetInt(FirstPlayKey(), 0) == 0;
}

engine::Routine ShapeSorter_Manager::StartSequence() {
    _inFirstTutorial = FirstPlay();
    co_await engine::WaitWhile([] {
        auto* transitioner = SceneTransitioner::Instance();
        return transitioner && transitioner->IsOnTransition();
    });
    _timeAtGameStart = _timeAtRoundStart = engine::Time::time();
    if (auto* events = EventsLauncher::Instance(); events && GameData)
        events->start_game(GameData->SceneName());
    StartGame();
    if (auto* catalog = GameDataGestor::Instance(); catalog && GameData) catalog->OpenedGame(GameData);
}

void ShapeSorter_Manager::OnSceneChange(std::string, std::string nextScene) {
    if (auto* events = EventsLauncher::Instance(); events && GameData)
        events->finish_game(GameData->SceneName(), nextScene, engine::Time::time() - _timeAtGameStart);
}

void ShapeSorter_Manager::StartGame() {
    _sayingShapePhrase = false;
    StartCoroutine(GameloopRoutine());
}

void ShapeSorter_Manager::RemindTutorial() {
    StartCoroutine(TutorialRoutine());
}

engine::Routine ShapeSorter_Manager::GameloopRoutine() {
    PlayVoiceSound(_matchTheShapesVoiceKey, false);
    while (_piecesLayout && _holesLayout) {
        _holeBeingPointedAt = nullptr;
        co_await _piecesLayout->Initialize();
        co_await _holesLayout->Initialize();
        SetInputEnabled(true);
        co_await StartAnimations();
        if (_inFirstTutorial) co_await TutorialRoutine();
        co_await engine::WaitUntil([this] { return RoundIsCompleted(); });
        SetInputEnabled(false);
        float waitEnd = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile([this, waitEnd] {
            return (IsPlayingVoiceSound() || _sayingShapePhrase) && engine::Time::time() < waitEnd;
        });
        StartCoroutine(_holesLayout->HideAnimation());
        co_await EndRound();
    }
}

engine::Routine ShapeSorter_Manager::StartAnimations() {
    co_await _holesLayout->ShowAnimation();
    engine::SequencePtr entry = _piecesLayout->DoEnterAnimation();
    co_await engine::WaitForSeconds(entry->Duration(true));
}

engine::Routine ShapeSorter_Manager::EndRound() {
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    if (_inFirstTutorial) {
        _inFirstTutorial = false;
        engine::Prefs::SetInt(FirstPlayKey(), 1);
        engine::Prefs::Save();
    }
    float now = engine::Time::time();
    if (auto* events = EventsLauncher::Instance(); events && GameData)
        events->end_round(GameData->SceneName(), now - _timeAtRoundStart);
    ++_roundsPlayed;
    PlayVoiceSound(_endGameVoiceKeys, true);
    co_await engine::WaitForSeconds(_pauseBetweenRounds);
    _timeAtRoundStart = engine::Time::time();
}

void ShapeSorter_Manager::RemovePiece(ShapeSorter_Piece* piece) {
    if (_piecesLayout) _piecesLayout->RemovePiece(piece);
}

void ShapeSorter_Manager::PlayCorrectShapeAudio(const std::string& shapePhraseVoiceKey) {
    if (_playCorrectShapeAudioRoutine) {
        StopCoroutine(_playCorrectShapeAudioRoutine);
        _sayingShapePhrase = false;
    }
    _playCorrectShapeAudioRoutine = StartCoroutine(PlayCorrectShapeAudioRoutine(shapePhraseVoiceKey));
}

void ShapeSorter_Manager::StopPlayCorrectShapeAudioRoutine() {
    if (!_playCorrectShapeAudioRoutine) return;
    StopCoroutine(_playCorrectShapeAudioRoutine);
    _playCorrectShapeAudioRoutine = {};
    _sayingShapePhrase = false;
}

engine::Routine ShapeSorter_Manager::PlayCorrectShapeAudioRoutine(std::string shapePhraseVoiceKey) {
    _sayingShapePhrase = true;
    PlayCorrectVoiceSound();
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    PlayVoiceSound(shapePhraseVoiceKey, false);
    _sayingShapePhrase = false;
}

engine::Routine ShapeSorter_Manager::TutorialRoutine() {
    _isInTutorialRoutine = true;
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
            co_await engine::WaitUntil(
                [this] { return static_cast<bool>(_grabbedPiece) || !_nextTutorialPiece; });
            if (!_nextTutorialPiece) break;
            _nextTutorialPiece->Tutorial_SetHighlight(false);
            if (_grabbedPiece && _grabbedPiece != _nextTutorialPiece) {
                _nextTutorialPiece = _grabbedPiece;
                _nextTutorialHole =
                    _holesLayout ? _holesLayout->GetHoleWithShape(_nextTutorialPiece->Shape) : nullptr;
            }
            float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
            if (_tutorialHand) _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);

            StartCoroutine(PlayDragTheShapeSoundAfterShapeNameSound());
            if (_nextTutorialHole) _nextTutorialHole->Tutorial_SetHighlight(true);
            if (_tutorialHand && _nextTutorialPiece && _nextTutorialHole)
                _tutorialHand->MoveToTargetLoop(_nextTutorialPiece->gameObject(),
                                                _nextTutorialHole->gameObject(), false, 1.0f,
                                                engine::Ease::Linear, 0);
            co_await engine::WaitWhile(
                [this] { return _nextTutorialPiece && _grabbedPiece == _nextTutorialPiece; });
            if (_nextTutorialHole) _nextTutorialHole->Tutorial_SetHighlight(false);
            if (_tutorialHand) _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);
        }
    }
    _isInTutorialRoutine = false;
}

engine::Routine ShapeSorter_Manager::PlayDragTheShapeSoundAfterShapeNameSound() {
    engine::Handle<ShapeSorter_Piece> piece = _nextTutorialPiece;
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    if (piece && _nextTutorialPiece == piece && _grabbedPiece) PlayVoiceSound(_dragTheShapeVoiceKey, false);
}

bool ShapeSorter_Manager::IsPlayingVoiceSound() const {
    auto* voice = TWAudioManager::Instance();
    return voice && voice->IsPlayingVoiceSound();
}

void ShapeSorter_Manager::PlayVoiceSound(const std::string& key, bool crucial) {
    if (auto* voice = TWAudioManager::Instance(); voice && !key.empty()) voice->PlayVoiceSound(key, crucial);
}

void ShapeSorter_Manager::PlayVoiceSound(const std::vector<std::string>& keys, bool crucial) {
    if (auto* voice = TWAudioManager::Instance()) voice->PlayVoiceSound(keys, crucial);
}

void ShapeSorter_Manager::OnCorrectInput(bool playVoiceSound) {
    if (playVoiceSound) PlayCorrectVoiceSound();
}

bool ShapeSorter_Manager::OnIncorrectInput(bool playVoiceSound) {
    if (playVoiceSound) PlayVoiceSound(_incorrectInputVoiceKeys, false);
    return false;
}

}  // namespace Tumblewick::Games::ShapeSorter
