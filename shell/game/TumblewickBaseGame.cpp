// The shared flow of a game scene: start sequence, timed reminders, answers, end of round and leaving.
#include "shell/game/TumblewickBaseGame.hpp"

#include <algorithm>
#include <cctype>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "services/popups/PopupManager.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick::Games {

namespace {

// A missing transitioner counts as no transition, so a scene run without one starts at once
// instead of waiting forever.
bool TransitionRunning() {
    auto* transitioner = SceneTransitioner::Instance();
    return transitioner && transitioner->IsOnTransition();
}

bool PopupsOpen() {
    auto* popups = Quenzibo::PopupManager::Instance();
    return popups && popups->openPopupCount() > 0;
}

TWAudioManager* Voice() {
    return TWAudioManager::Instance();
}

}  // namespace

const std::string& TumblewickBaseGame::SceneName() const {
    // Static because the function returns a reference, which must stay valid when there is no
    // GameData.
    static const std::string kNone;
    return GameData ? GameData->SceneName() : kNone;
}

std::string TumblewickBaseGame::_pp_firstTutorialCompleted() const {
    std::string key = SceneName();
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key + kFirstTutorialKeySuffix;
}

void TumblewickBaseGame::OnEnable() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneChange.Add(this, &TumblewickBaseGame::OnSceneChange);
}

void TumblewickBaseGame::OnDisable() {
    if (auto* loader = Quenzibo::SceneLoader::Instance())
        loader->OnSceneChange.Remove(this, &TumblewickBaseGame::OnSceneChange);
}

void TumblewickBaseGame::Start() {
    if (!GameData) engine::Log::Error("[TumblewickBaseGame.Start] '" + name() + "' has no GameData");
    StartCoroutine(StartSequence());
}

engine::Routine TumblewickBaseGame::StartSequence() {
    _UIManager = InGameUIManager::Instance();
    if (_UIManager) _UIManager->InitializeForGame(GameData, _roundsToRecommendOtherGames);
    // Read once per scene start; from here on the member is the answer, and
    // SetFirstTutorialCompleted changes it together with the stored value.
    _inFirstTutorial = engine::Prefs::GetInt(_pp_firstTutorialCompleted(), 0) == 0;
    _tutorialHand = _UIManager ? _UIManager->TutorialHand : nullptr;
    _incorrectInputs.Reset();

    // Asked ahead of both waits, so the request goes out while the cover is still up.
    auto* catalogue = GameDataGestor::Instance();
    // The first game of a run starts without an interstitial request; whether one shows is the ads
    // service's decision.
    if (catalogue && catalogue->HasOpenedGameThisSession())
        if (auto* ads = Quenzibo::AdsManager::Instance()) ads->ShowInterstitialAd();

    // The cover comes first, then the popups: one that opened while the cover was lifting is still
    // caught by the second wait.
    co_await engine::WaitWhile(TransitionRunning);
    co_await engine::WaitWhile(PopupsOpen);

    // The clock starts only after the waits, so time under the cover or behind a popup is not
    // counted as play.
    _clock.StartGame(engine::Time::time());
    if (auto* events = EventsLauncher::Instance()) events->start_game(SceneName());
    StartGame();
    StartCoroutine(TimedSystemsRoutine());
    // Comes last, so the interstitial question above was answered before this game counted as
    // opened.
    if (auto* gestor = GameDataGestor::Instance()) gestor->OpenedGame(GameData);
}

bool TumblewickBaseGame::CelebrationPlaying() const {
    return _UIManager && _UIManager->CelebrationManager &&
           _UIManager->CelebrationManager->IsPlayingAnimation();
}

bool TumblewickBaseGame::RecommendationPopupOpen() const {
    return _UIManager && _UIManager->IsRecommendationPopupOpen();
}

engine::Routine TumblewickBaseGame::TimedSystemsRoutine() {
    // Idle time counts from the start of play.
    RegisterInteraction();
    while (true) {
        if (IsInTutorialRoutine || CelebrationPlaying()) {
            // The idle clock is held while a demonstration or a celebration runs.
            RegisterInteraction();
        } else {
            if (_clock.IdleReminderDue(engine::Time::time(), _timeWithoutInteractionToRemindTutorial,
                                       RecommendationPopupOpen())) {
                // The clock restarts before the reminder, so the next frame does not find it due
                // again; with a limit of 4 s, reminders come at 4 s, 8 s and so on.
                RegisterInteraction();
                RemindTutorial();
            }
            auto* catalogue = GameDataGestor::Instance();
            if (_UIManager && _clock.RecommendationDue(engine::Time::time(), _timeToRecommendOtherGames,
                                                       RecommendationPopupOpen(),
                                                       catalogue && catalogue->CanRecommendGame())) {
                _UIManager->OpenRecommendationPopup();
                // The interval counts from the opening, not from the closing: opened at 19 s with
                // a 10 s interval, the next is due at 29 s.
                _clock.Recommended(engine::Time::time());
            }
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void TumblewickBaseGame::Update() {
    // Once GoToMenu has accepted, the flag stays set and later presses are ignored.
    if (_exitInUpdate || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A refused exit (a cover still lifting) leaves the next press free to leave.
    _exitInUpdate = _UIManager && _UIManager->GoToMenu();
}

void TumblewickBaseGame::OnCorrectInput(bool playVoiceSound) {
    if (playVoiceSound) PlayCorrectVoiceSound();
    _incorrectInputs.OnCorrect(_incorrectInputsToRemindTutorial);
}

bool TumblewickBaseGame::OnIncorrectInput(bool playVoiceSound) {
    if (playVoiceSound) PlayIncorrectVoiceSound();
    // Below the threshold, or during a demonstration, the wrong answer leaves the idle clock
    // running; only a reminder restarts it.
    if (!_incorrectInputs.OnIncorrect(_incorrectInputsToRemindTutorial, IsInTutorialRoutine)) return false;
    RegisterInteraction();
    RemindTutorial();
    return true;
}

void TumblewickBaseGame::RegisterInteraction() {
    _clock.RegisterInteraction(engine::Time::time());
}

void TumblewickBaseGame::SetFirstTutorialCompleted() {
    _inFirstTutorial = false;
    engine::Prefs::SetInt(_pp_firstTutorialCompleted(), 1);
    // Saved at once, so the flag survives the app being closed in the middle of the celebration.
    engine::Prefs::Save();
}

engine::Routine TumblewickBaseGame::EndRound() {
    // The end line is crucial and cuts into whatever is playing, so the last answer's voice is
    // allowed to finish first.
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
    if (_inFirstTutorial) SetFirstTutorialCompleted();
    // Sent before the celebration, so the reported round time holds play only.
    if (auto* events = EventsLauncher::Instance())
        events->end_round(SceneName(), _clock.RoundSeconds(engine::Time::time()));
    PlayEndGameVoiceSound();
    if (_UIManager) co_await _UIManager->ShowCelebration();
    if (auto* remotePopups = Quenzibo::RemoteConfigPopupsManager::Instance()) remotePopups->GameFinished(1);
    // GameFinished may have opened popups; they hold the next round until they are closed.
    co_await engine::WaitWhile(PopupsOpen);
    // The next round's time starts here, leaving out the celebration and the popups.
    _clock.StartRound(engine::Time::time());
}

void TumblewickBaseGame::OnSceneChange(std::string /*currentScene*/, std::string nextScene) {
    if (auto* events = EventsLauncher::Instance())
        events->finish_game(SceneName(), nextScene, _clock.PlayedSeconds(engine::Time::time()));
}

void TumblewickBaseGame::PlayVoiceSound(const std::vector<std::string>& keys, bool crucial) {
    if (auto* voice = Voice()) voice->PlayVoiceSound(keys, crucial);
}

void TumblewickBaseGame::PlayVoiceSound(const std::string& key, bool crucial) {
    if (auto* voice = Voice()) voice->PlayVoiceSound(key, crucial);
}

// False without an audio manager, so EndRound does not wait for a voice that cannot play.
bool TumblewickBaseGame::IsPlayingVoiceSound() const {
    auto* voice = Voice();
    return voice && voice->IsPlayingVoiceSound();
}

engine::Routine TumblewickBaseGame::ShowCenteredText(std::string text,
                                                     std::shared_ptr<engine::AudioClip> audio) {
    // The arguments are taken by value because the coroutine may resume after the caller's own are
    // gone. Without a UI manager it finishes at once and the waiting game goes on.
    if (_UIManager) co_await _UIManager->ShowCenteredText(std::move(text), std::move(audio));
}

engine::Routine TumblewickBaseGame::ShowCorrectIcon() {
    if (_UIManager) co_await _UIManager->ShowCorrectIcon();
}

engine::Routine TumblewickBaseGame::ShowCorrectIcon(engine::Vec3 worldPosition) {
    if (_UIManager) co_await _UIManager->ShowCorrectIcon(worldPosition);
}

}  // namespace Tumblewick::Games
