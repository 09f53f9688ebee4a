// The overlay every game scene carries above its game: the home button, the right-answer icon with its
// sound, a centred text line, the tutorial hand handed to the game, the end-of-round celebration and the
// recommendation popup, which follows the celebration every few rounds.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/init/Singleton.hpp"
#include "shell/catalog/GameData.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/fx/TutorialHand.hpp"
#include "shell/fx/TweenAnimations.hpp"
#include "shell/game/CelebrationManager.hpp"
#include "shell/game/RecommendationPopup.hpp"
#include "shell/game/RecommendationRounds.hpp"

namespace Tumblewick::Games {

class InGameUIManager : public Singleton<InGameUIManager> {
  public:
    static constexpr const char* kMenuSceneName = "MainMenu";

    // Scene-set.
    engine::Handle<engine::Button> _goToMenuButton;
    engine::Handle<Tumblewick::Games::CelebrationManager> CelebrationManager;
    engine::Handle<engine::RectTransform> _centerOfScreenReferenceRectTransform;
    engine::Handle<ScaleTweenAnimations> _correctIconTweenAnimations;
    std::shared_ptr<engine::AudioClip> _correctIconAudioClip;
    engine::Handle<engine::Text> _centeredText;
    engine::Handle<TweenAnimations> _centeredTextAnimations;
    engine::Handle<RecommendationPopup> _recommendationPopUp;
    engine::Handle<Tumblewick::TutorialHand> TutorialHand;

    void InitializeForGame(GameDataPtr gameData, int roundsToRecommendOtherGames);
    // "home" with the game's scene name, then back to the menu through a transition. While another
    // transition runs (the cover that brought the game in is still lifting) the child stays, nothing
    // is recorded, and false is returned so that a later press can leave.
    bool GoToMenu();
    // The celebration up to its finishing phase, then every few rounds the recommendation until closed.
    engine::Routine ShowCelebration();
    void OpenRecommendationPopup();
    bool IsRecommendationPopupOpen() const;
    engine::Routine ShowCorrectIcon();
    engine::Routine ShowCorrectIcon(engine::Vec3 worldPosition);
    // `text` is shown as given (already localized); a null clip plays no sound.
    engine::Routine ShowCenteredText(std::string text, std::shared_ptr<engine::AudioClip> audio);

    const GameDataPtr& currentGameData() const { return _currentGameData; }

    void Start() override;
    void OnDestroy() override;

  private:
    GameDataPtr _currentGameData;
    RecommendationRounds _rounds;
    engine::SequencePtr _showCorrectIconSequence;
};

}  // namespace Tumblewick::Games
