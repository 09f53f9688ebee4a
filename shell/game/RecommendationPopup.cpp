// Filling, the automatic close, the tap hint and the jump to the recommended game.
#include "shell/game/RecommendationPopup.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick::Games {

namespace {

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* audio = Quenzibo::AudioManager::Instance();
    // A missing audio manager or clip means silence, not an error, so callers can pass on what
    // VoiceClip returns without checking it.
    if (audio && clip) audio->PlaySound(clip, 1.0f);
}

std::shared_ptr<engine::AudioClip> VoiceClip(const std::string& key) {
    return key.empty() ? nullptr : Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
}

}  // namespace

void RecommendationPopup::Start() {
    // Added in Start, which runs once; in OnEnable a further listener would be added each time the
    // popup is activated.
    if (_swapSceneButton) _swapSceneButton->onClick.Add(this, &RecommendationPopup::OnSwapSceneButtonClick);
}

void RecommendationPopup::OnEnable() {
    // A missing entry reads as 0, so the hint stays on until OnSwapSceneButtonClick has stored 1.
    _inTutorial = engine::Prefs::GetInt(_pp_TutorialCompletedKey, 0) == 0;
    if (!_inTutorial || !_tutorialHand) return;
    // Read before the hand is halved, and from x alone, so the scale is taken as uniform. The
    // original must be restored before the next OnEnable, or the halved value would be saved in
    // its place: 1, 0.5, 0.25.
    _tutorialHandOriginalScale = _tutorialHand->transform()->localScale().x;
    _tutorialHand->SetScale(0.5f);
}

void RecommendationPopup::Open(const GameDataPtr& currentGameData) {
    // Filling comes first, so a failure leaves no open popup and no running timer.
    if (!Fill(currentGameData)) return;
    AnimatedPopup::Open();
    _timeAtOpen = engine::Time::time();
    Restart(_closeTimerRoutine, CloseTimerRoutine(_timeAtOpen));
    // Relies on OnEnable having set `_inTutorial` by now.
    if (_inTutorial) Restart(_hintRoutine, HintRoutine());
}

bool RecommendationPopup::Fill(const GameDataPtr& currentGameData) {
    auto* catalogue = GameDataGestor::Instance();
    TW_CHECK(catalogue, "[RecommendationPopup.Open] No GameDataGestor: nothing to recommend", false);
    GameDataPtr game = catalogue->GetRandomRecommendedGame(currentGameData);
    TW_CHECK_WARN(game, "[RecommendationPopup.Open] No other game to recommend: the popup stays closed",
                  false);
    _recommendedGameData = game;
    // Goes through the whole list, so the background of an earlier recommendation is switched off
    // too.
    for (auto& background : _backgrounds)
        if (auto* object = background.Object.get())
            object->SetActive(background.SceneName == game->SceneName());
    if (_gameNameSetText) _gameNameSetText->SetTextCode(game->NameKey());
    if (_gameScreenshotImage) _gameScreenshotImage->setSprite(game->Screenshot());

    // Cleared before the early returns below; otherwise HintRoutine could wait for the line of an
    // earlier opening.
    _randomStartAudioClip.reset();
    // Without titles the popup still opens, only silently and with its title untouched.
    if (_possibleTitleKeys.empty()) return true;
    // The upper end is exclusive: three titles give 0, 1 or 2.
    int index = engine::Random::Range(0, static_cast<int>(_possibleTitleKeys.size()));
    if (_titleSetText) _titleSetText->SetTextCode(_possibleTitleKeys[index]);
    TW_CHECK_INDEX(index, _possibleVoiceKeys.size(), "[RecommendationPopup.Open] the title has no voice key",
                   true);
    _randomStartAudioClip = VoiceClip(_possibleVoiceKeys[index]);
    PlayEffect(_randomStartAudioClip);
    return true;
}

void RecommendationPopup::Close() {
    // The timer and the close button may both ask; the later call does nothing.
    if (!IsOpen()) return;
    AnimatedPopup::Close();
    Stop(_closeTimerRoutine);
}

engine::Routine RecommendationPopup::CloseTimerRoutine(float openedAt) {
    while (engine::Time::time() - openedAt <= _timeToCloseAutomatically) co_await engine::WaitForEndOfFrame();
    // Emptied before Close, which would otherwise stop this very coroutine while it is running.
    _closeTimerRoutine = {};
    Close();
}

engine::Routine RecommendationPopup::HintRoutine() {
    // Waits for the title's line to end so the two voices do not overlap; without a clip the hint
    // comes at once.
    if (_randomStartAudioClip) co_await engine::WaitForSeconds(_randomStartAudioClip->length());
    PlayEffect(VoiceClip(_tapForMoreFunVoiceKey));
    if (_tutorialHand && _swapSceneButton)
        _tutorialHand->Show(_swapSceneButton->transform()->position(),
                            TutorialHand::TutorialHandVisual::Scale);
}

void RecommendationPopup::CloseAnimation() {
    AnimatedPopup::CloseAnimation();
    // A hint still waiting for its title's line would show the hand over a closed popup.
    Stop(_hintRoutine);
    if (!_inTutorial || !_tutorialHand) return;
    // The hint never got as far as showing the hand, so there is no fade to wait for.
    if (!_tutorialHand->gameObject()->activeSelf()) {
        ResetTutorialHandScaleToOriginal();
        return;
    }
    _tutorialHand->Hide();
    // The scale is restored only after the fade, so the hand does not jump in size while still
    // visible.
    Invoke("ResetTutorialHandScaleToOriginal", _tutorialHand->TimeToFade,
           [this] { ResetTutorialHandScaleToOriginal(); });
}

void RecommendationPopup::ResetTutorialHandScaleToOriginal() {
    if (_tutorialHand) _tutorialHand->SetScale(_tutorialHandOriginalScale);
}

void RecommendationPopup::OnSwapSceneButtonClick() {
    TW_CHECK(_recommendedGameData, "[RecommendationPopup.OnSwapSceneButtonClick] No game was recommended");
    if (_inTutorial) {
        engine::Prefs::SetInt(_pp_TutorialCompletedKey, 1);
        // Saved before the scene changes, so the hint stays off from the next visit on.
        engine::Prefs::Save();
    }
    auto* transitioner = SceneTransitioner::Instance();
    TW_CHECK(transitioner, "[RecommendationPopup.OnSwapSceneButtonClick] No SceneTransitioner");
    transitioner->TransitionToScene(_recommendedGameData->SceneName());
}

void RecommendationPopup::Restart(engine::Coroutine& slot, engine::Routine routine) {
    Stop(slot);
    slot = StartCoroutine(std::move(routine));
}

void RecommendationPopup::Stop(engine::Coroutine& slot) {
    if (slot) StopCoroutine(slot);
    // Leaves the slot empty, so stopping it again is harmless and no finished coroutine is kept.
    slot = {};
}

}  // namespace Tumblewick::Games
