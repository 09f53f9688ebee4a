// Scene data of the recommendation popup: layout, colours, titles with their spoken lines.
#include "shell/game/RecommendationPopupTemplate.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/localization/SetText.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/fx/TutorialHandTemplate.hpp"
#include "shell/game/RecommendationPopupCharacter.hpp"
#include "shell/popups/ClosePopupButton.hpp"
#include "shell/popups/PopupSkin.hpp"

namespace Tumblewick::Games {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

engine::Image* Picture(GameObject* go, const std::string& sprite = "") {
    auto* image = go->AddComponent<engine::Image>();
    // The screenshot is made without a sprite; Fill sets it when a game is chosen.
    if (!sprite.empty()) image->setSprite(sprite);
    image->preserveAspect = true;
    // Pictures let taps through, so one on the screenshot still reaches the panel, which is the
    // button.
    image->raycastTarget = false;
    return image;
}

// One background per game: the card shape in the game's own two colours (the panel and its rim).
void AddBackgrounds(RecommendationPopup* popup, GameObject* panel) {
    for (const auto& game : GameDataAssets()) {
        GameObject* background = engine::CreateUIObject("Background_" + game->SceneName(), panel);
        auto* rt = engine::RectTransform::Of(background);
        // Anchors at opposite corners with a size delta of zero stretch the background over the
        // whole panel, whatever its size.
        rt->setAnchors({0, 0}, {1, 1});
        rt->setSizeDelta({0, 0});
        auto* image = background->AddComponent<engine::Image>();
        image->setSprite("popup_card");
        // Sliced keeps the card's corners undistorted when it is stretched to the panel.
        image->type = engine::Image::Type::Sliced;
        image->color = game->MenuParticleStartColor().colorMax;
        image->raycastTarget = false;
        // All start hidden; Fill turns on the one whose scene name matches the recommended game.
        background->SetActive(false);
        popup->_backgrounds.push_back({game->SceneName(), background});
    }
}

// A teddy that keeps dancing whenever the popup shows.
void AddCharacter(GameObject* card) {
    GameObject* bear = engine::CreateUIObjectAt("RecommendationCharacter", card, {0.1f, 0.14f}, {170, 170});
    Picture(bear, "cover_bear");
    auto controller = std::make_shared<engine::AnimatorController>();
    // Must equal `_startAnimationTrigger` of RecommendationPopupCharacter, whose default is also
    // "Dance"; with different names the bear would stay in Idle.
    controller->AddTrigger("Dance");
    controller->AddState("Idle", 2, true).motion = engine::ProceduralMotion::IdleSway(6, 0.04f);
    controller->AddState("Dance", 1.2f, true).motion = engine::ProceduralMotion::Dance(18, 12, 2);
    // No transition leads back to Idle, so a single trigger is enough for good.
    controller->AddAnyStateTransition("Dance").If("Dance");
    auto* animator = bear->AddComponent<engine::Animator>();
    animator->setController(controller);
    // The trigger fires only once, in Awake, while the popup is hidden and shown again and again.
    // Without the kept state the bear would be back in Idle at the next opening.
    animator->setKeepStateOnDisable(true);
    bear->AddComponent<RecommendationPopupCharacter>()->_animator = animator;
}

}  // namespace

RecommendationPopup* BuildRecommendationPopup(GameObject* parent) {
    PopupSkin::Parts parts =
        PopupSkin::Build("RecommendationPopup", parent, {860, 620}, Color::Hex(0xFFF8E1));
    auto* popup = PopupSkin::Attach<RecommendationPopup>(parts);
    GameObject* card = parts.card;

    popup->_titleSetText =
        PopupSkin::Label("Title", card, {0.5f, 0.88f}, {740, 96}, 58)->AddComponent<Quenzibo::SetText>();
    popup->_possibleTitleKeys = {"RECOMMENDATION_HOW_ABOUT", "RECOMMENDATION_SOMETHING_NEW",
                                 "RECOMMENDATION_TRY_THIS"};
    // Same order and length as the titles, since Fill uses one index for both: index 1 pairs
    // RECOMMENDATION_SOMETHING_NEW with LetsPlaySomethingNew.
    popup->_possibleVoiceKeys = {"HowAboutThisGame", "LetsPlaySomethingNew", "TryThisOne"};

    GameObject* panel = engine::CreateUIObjectAt("RecommendedGame", card, {0.5f, 0.45f}, {500, 360});
    auto* panelImage = panel->AddComponent<engine::Image>();  // the panel's touch area under the backgrounds
    // Alpha 0 makes the image invisible, yet it still takes touches, which the backgrounds above
    // it do not.
    panelImage->color = Color::Hex(0xFFFFFF, 0);
    // Added before the screenshot and the name: later siblings are drawn on top, so in another
    // order the backgrounds would cover them.
    AddBackgrounds(popup, panel);
    popup->_gameScreenshotImage =
        Picture(engine::CreateUIObjectAt("Screenshot", panel, {0.5f, 0.6f}, {220, 220}));
    popup->_gameNameSetText =
        PopupSkin::Label("GameName", panel, {0.5f, 0.14f}, {460, 76}, 46)->AddComponent<Quenzibo::SetText>();
    // A green play badge says "tap me"; the whole panel is the button.
    PopupSkin::Disc("PlayBadge", panel, "icon_play", Color::Hex(0x66BB6A), {1, 0}, {-10, 10});
    // Sits on the panel itself, so its whole 500 x 360 area is the target; HintRoutine points the
    // hand at this object's position.
    popup->_swapSceneButton = panel->AddComponent<engine::Button>();
    popup->_swapSceneButton->targetGraphic = panelImage;

    AddCharacter(card);
    PopupSkin::CloseButton(card)->gameObject()->AddComponent<ClosePopupButton>()->_popup = popup;
    // Created after the panel and the bear, so it is drawn over them. OnEnable halves its scale
    // while the hint is on.
    popup->_tutorialHand = BuildTutorialHand(card, "RecommendationHand");
    popup->_tapForMoreFunVoiceKey = "TapForMoreFun";
    return popup;
}

}  // namespace Tumblewick::Games
