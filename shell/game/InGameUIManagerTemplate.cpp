// Scene data of the in-game overlay: layout, pictures, sound and animation values.
#include "shell/game/InGameUIManagerTemplate.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "shell/fx/TutorialHandTemplate.hpp"
#include "shell/game/CelebrationOverlay.hpp"
#include "shell/game/RecommendationPopupTemplate.hpp"
#include "shell/popups/PopupSkin.hpp"
#include "shell/popups/TWAgeVerificationPopupTemplate.hpp"
#include "shell/popups/TWRatePopupTemplate.hpp"

namespace Tumblewick::Games {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Parent and size are passed straight on, with no place given; ScreenCenter and CorrectIcon are
// made this way.
GameObject* Centred(const std::string& name, GameObject* parent, Vec2 size) {
    return engine::CreateUIObject(name, parent, size);
}

// Pops in with a bounce, stays a moment, shrinks away; hidden (inactive) until shown.
ScaleTweenAnimations* PopAnimation(GameObject* go, float stay) {
    auto* pop = go->AddComponent<ScaleTweenAnimations>();
    pop->_hideInstantlyOnAwake = true;
    pop->_disableOnHide = true;
    pop->_hasLifetime = true;
    // The stay lies between growing and shrinking, so a whole show lasts 0.4 + 0.5 + 0.3 = 1.2 s
    // for the star and 0.4 + 1.6 + 0.3 = 2.3 s for the text line.
    pop->_lifetime = stay;
    pop->ShowingDuration = 0.4f;
    pop->HidingDuration = 0.3f;
    return pop;
}

}  // namespace

InGameUIManager* BuildInGameUI() {
    GameObject* root = engine::CreateUIObject("InGameUI", nullptr);
    root->AddComponent<engine::Canvas>()->sortingOrder = engine::DrawingOrder::kInGameOverlay;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, PopupSkin::kReferenceHeight};
    // At 1 the scale follows the screen height alone; a wider or narrower screen changes only the
    // room at the sides.
    scaler->matchWidthOrHeight = 1;
    auto* overlay = root->AddComponent<InGameUIManager>();

    overlay->_goToMenuButton =
        PopupSkin::RoundButton("HomeButton", root, "icon_home", Color::Hex(0x4FC3F7), {0, 1}, {96, -96}, 136);

    // An empty marker of no size: only its position is used, as the star's place when
    // ShowCorrectIcon is called without one.
    GameObject* centre = Centred("ScreenCenter", root, {0, 0});
    overlay->_centerOfScreenReferenceRectTransform = engine::RectTransform::Of(centre);

    GameObject* icon = Centred("CorrectIcon", root, {260, 260});
    auto* star = icon->AddComponent<engine::Image>();
    star->setSprite("icon_correct");
    star->preserveAspect = true;
    // The star appears over a running game, so it must not catch touches meant for what lies under
    // it.
    star->raycastTarget = false;
    overlay->_correctIconTweenAnimations = PopAnimation(icon, 0.5f);
    overlay->_correctIconAudioClip = engine::Resources::Load<engine::AudioClip>("Sounds/success");

    GameObject* line = PopupSkin::Label("CenteredText", root, {0.5f, 0.5f}, {1100, 170}, 88);
    auto* text = line->GetComponent<engine::Text>();
    text->color = Color::Hex(0xF57C00);
    overlay->_centeredText = text;
    overlay->_centeredTextAnimations = PopAnimation(line, 1.6f);

    // Built without `root` as parent, unlike the popup and the hand below.
    overlay->CelebrationManager = BuildCelebrationOverlay();
    overlay->_recommendationPopUp = BuildRecommendationPopup(root);
    // This hand is the one the game uses; the recommendation popup builds another for itself.
    overlay->TutorialHand = BuildTutorialHand(root);
    // The rating prompt the remote scheduler may open when a round ends, and the gate it asks first.
    BuildRatePopup(root);
    // Not kept in a field of the overlay: the gate is reached through
    // Quenzibo::AgeVerification::Instance().
    BuildParentalGate(root);
    return overlay;
}

}  // namespace Tumblewick::Games
