// The overlay's routines: celebration with the every-few-rounds recommendation, the right-answer icon
// and the centred text, each waiting for its own animation.
#include "shell/game/InGameUIManager.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Transform.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick::Games {

namespace {

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* audio = Quenzibo::AudioManager::Instance();
    if (audio && clip) audio->PlaySound(clip, 1.0f);
}

// Waits for a sequence's whole length, loops included; nothing to wait for without one.
engine::Routine WaitFor(engine::SequencePtr sequence) {
    if (!sequence) co_return;
    float seconds = sequence->Duration(true);
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
}

}  // namespace

void InGameUIManager::Start() {
    if (_goToMenuButton) _goToMenuButton->onClick.Add(this, [this] { GoToMenu(); });
}

void InGameUIManager::OnDestroy() {
    if (_showCorrectIconSequence) _showCorrectIconSequence->Kill();
}

void InGameUIManager::InitializeForGame(GameDataPtr gameData, int roundsToRecommendOtherGames) {
    _currentGameData = std::move(gameData);
    _rounds.Initialize(roundsToRecommendOtherGames);
}

bool InGameUIManager::GoToMenu() {
    auto* transitioner = SceneTransitioner::Instance();
    TW_CHECK(transitioner, "[InGameUIManager.GoToMenu] No SceneTransitioner: staying in the game", false);
    TW_CHECK_WARN(!transitioner->IsOnTransition(),
                  "[InGameUIManager.GoToMenu] A scene transition is running: staying in the game", false);
    if (auto* events = EventsLauncher::Instance())
        events->button_tap("home", _currentGameData ? _currentGameData->SceneName() : "");
    return transitioner->TransitionToScene(kMenuSceneName);
}

engine::Routine InGameUIManager::ShowCelebration() {
    _rounds.CountRound();
    // The routine runs inside the game's; a scene that goes away takes this overlay with it.
    engine::Handle<InGameUIManager> self = this;
    engine::Handle<Tumblewick::Games::CelebrationManager> celebration = CelebrationManager;
    if (celebration) {
        celebration->StartCelebration();
        // A celebration destroyed on the way counts as finished.
        auto finishing = [celebration] { return !celebration || celebration->IsFinishingAnimation(); };
        co_await engine::WaitUntil(finishing);
    }
    if (!self) co_return;
    auto* catalogue = GameDataGestor::Instance();
    if (!_rounds.TakeRecommendation(catalogue && catalogue->CanRecommendGame())) co_return;
    OpenRecommendationPopup();
    auto open = [self] { return self && self->IsRecommendationPopupOpen(); };
    co_await engine::WaitWhile(open);
}

void InGameUIManager::OpenRecommendationPopup() {
    TW_CHECK(_recommendationPopUp, "[InGameUIManager.OpenRecommendationPopup] No recommendation popup");
    _recommendationPopUp->Open(_currentGameData);
}

bool InGameUIManager::IsRecommendationPopupOpen() const {
    return _recommendationPopUp && _recommendationPopUp->IsOpen();
}

engine::Routine InGameUIManager::ShowCorrectIcon() {
    engine::Vec3 centre = _centerOfScreenReferenceRectTransform
                              ? _centerOfScreenReferenceRectTransform->position()
                              : engine::Vec3{};
    co_await ShowCorrectIcon(centre);
}

engine::Routine InGameUIManager::ShowCorrectIcon(engine::Vec3 worldPosition) {
    PlayEffect(_correctIconAudioClip);
    auto* icon = _correctIconTweenAnimations.get();
    if (!icon) co_return;
    icon->transform()->setPosition(worldPosition);
    // A second call restarts the icon from its hidden scale instead of fighting the first sequence.
    if (_showCorrectIconSequence) _showCorrectIconSequence->Kill();
    _showCorrectIconSequence = icon->DoShowAnimation(false);
    co_await WaitFor(_showCorrectIconSequence);
}

engine::Routine InGameUIManager::ShowCenteredText(std::string text,
                                                  std::shared_ptr<engine::AudioClip> audio) {
    if (_centeredText) _centeredText->text = std::move(text);
    PlayEffect(audio);
    if (_centeredTextAnimations) co_await WaitFor(_centeredTextAnimations->DoShowAnimation(false));
}

}  // namespace Tumblewick::Games
