// Scene data of the rating prompt.
#include "shell/popups/TWRatePopupTemplate.hpp"

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/SetText.hpp"
#include "shell/popups/PopupSkin.hpp"

namespace Tumblewick {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A wide rounded button with a label of its own.
engine::Button* WideButton(const std::string& name, GameObject* card, Vec2 anchor, Color colour,
                           const std::string& textCode) {
    GameObject* go = engine::CreateUIObject(name, card, {330, PopupSkin::kButtonDiameter});
    // Both anchors on one point keep the button at its fixed 330 by 120 units instead of
    // stretching it with the card.
    engine::RectTransform::Of(go)->setAnchors(anchor, anchor);
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite("popup_card");
    // Slicing keeps the sprite's rounded corners in shape while its middle stretches to the wide
    // format.
    image->type = engine::Image::Type::Sliced;
    image->color = colour;
    PopupSkin::Label("Label", go, {0.5f, 0.5f}, {300, 90}, 44)->AddComponent<Quenzibo::SetText>()->textCode =
        textCode;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace

// Puts the popup and the prompt on one root, then lays out the card and registers its three
// buttons with the prompt, which has no other link to them.
TWRatePopup* BuildRatePopup(GameObject* parent) {
    PopupSkin::Parts parts = PopupSkin::Build("RatePopup", parent, {900, 620}, Color::Hex(0xFCE4EC));
    auto* rate = PopupSkin::AttachOverStackPopup<TWRatePopup>(parts);
    rate->_popupName = "RatePopup";
    GameObject* card = parts.card;

    // On the 620-unit card the heart's centre is at 0.8 * 620 = 496, so it spans 421 to 571 and
    // clears the title, which ends at 412.
    GameObject* heart = engine::CreateUIObject("Heart", card, {150, 150});
    engine::RectTransform::Of(heart)->setAnchors({0.5f, 0.8f}, {0.5f, 0.8f});
    auto* heartImage = heart->AddComponent<engine::Image>();
    heartImage->setSprite("heart_pink");
    heartImage->raycastTarget = false;
    PopupSkin::Label("Title", card, {0.5f, 0.6f}, {800, 80}, 52)
        ->AddComponent<Quenzibo::SetText>()
        ->textCode = "RATE_TITLE";
    PopupSkin::Label("Message", card, {0.5f, 0.44f}, {780, 110}, 34)
        ->AddComponent<Quenzibo::SetText>()
        ->textCode = "RATE_MESSAGE";
    // Centred at 0.3 and 0.7 of the 900-unit card, the two buttons span 105 to 435 and 465 to 795.
    // The gap is only 30 units, so wider buttons need anchors further apart.
    rate->rateButton = WideButton("RateButton", card, {0.3f, 0.16f}, Color::Hex(0x81C784), "RATE_NOW");
    rate->notShowAgainButton =
        WideButton("NeverButton", card, {0.7f, 0.16f}, Color::Hex(0xE0E0E0), "RATE_NEVER");
    rate->closeButtons.emplace_back(PopupSkin::CloseButton(card));
    return rate;
}

}  // namespace Tumblewick
