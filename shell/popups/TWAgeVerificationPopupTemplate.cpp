// Scene data of the parental gate: layout, colours, the shake and the spoken prompt.
#include "shell/popups/TWAgeVerificationPopupTemplate.hpp"

#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/SetText.hpp"
#include "shell/popups/PopupSkin.hpp"
#include "shell/popups/TWAgeVerificationCloseButton.hpp"

namespace Tumblewick {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A round button with a big digit on it; the grid sizes it.
engine::Button* DigitButton(int digit, GameObject* grid) {
    GameObject* go = engine::CreateUIObject("Digit" + std::to_string(digit), grid);
    auto* disc = go->AddComponent<engine::Image>();
    disc->setSprite("button_disc");
    // The grid may hand out cells that are not square; the disc stays round inside them.
    disc->preserveAspect = true;
    disc->color = Color::Hex(0x64B5F6);
    GameObject* label = engine::CreateUIObject("Label", go);
    auto* rt = engine::RectTransform::Of(label);
    // Anchors on the parent's corners with a zero size delta stretch the label over the whole
    // disc, whatever size the grid gives it.
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->text = std::to_string(digit);
    text->fontSize = 64;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::White();
    // The digit lets touches through to the disc, which is the button's target graphic.
    text->raycastTarget = false;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = disc;
    return button;
}

// The entry field shakes sideways once on the "shake" trigger.
engine::Animator* ShakeAnimator(GameObject* field) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("shake");
    controller->AddState("Still", 1, true);
    engine::AnimatorState& shake = controller->AddState("Shake", 0.45f);
    shake.motion = engine::ProceduralMotion::Shake(18, 0, 4);
    // Exit time 1 is the end of the motion: after 0.45 s the field falls back to "Still", ready
    // for the next trigger.
    shake.AddTransition("Still").ExitTime(1);
    controller->AddAnyStateTransition("Shake").If("shake");
    auto* animator = field->AddComponent<engine::Animator>();
    animator->setController(controller);
    return animator;
}

}  // namespace

// Builds the skinned popup first, then fills its card from top to bottom and hands the gate each
// part it drives: the animator, the entry text, the digit buttons and the grid fitter.
TWAgeVerificationPopup* BuildParentalGate(GameObject* parent) {
    PopupSkin::Parts parts = PopupSkin::Build("ParentalGate", parent, {920, 660}, Color::Hex(0xE3F2FD));
    auto* gate = PopupSkin::AttachOverStackPopup<TWAgeVerificationPopup>(parts);
    gate->_toContinueAskAGrownupVoiceKey = "ToContinueAskAGrownup";
    GameObject* card = parts.card;

    PopupSkin::Label("Title", card, {0.5f, 0.9f}, {760, 80}, 54)
        ->AddComponent<Quenzibo::SetText>()
        ->textCode = "PARENTAL_GATE_TITLE";
    PopupSkin::Label("Prompt", card, {0.5f, 0.79f}, {760, 60}, 36)
        ->AddComponent<Quenzibo::SetText>()
        ->textCode = "PARENTAL_GATE_PROMPT";

    // Heights are fractions of the 660-unit card. With boxes centred on their anchors, the field
    // spans about 361 to 471 from the bottom, between the digits (18 to 338) and the prompt (491
    // to 551), so a taller box here soon overlaps a neighbour.
    GameObject* field = engine::CreateUIObjectAt("EntryField", card, {0.5f, 0.63f}, {420, 110});
    auto* fieldImage = field->AddComponent<engine::Image>();
    fieldImage->setSprite("popup_card");
    fieldImage->type = engine::Image::Type::Sliced;
    fieldImage->raycastTarget = false;
    gate->shakeAnimator = ShakeAnimator(field);
    GameObject* entry = PopupSkin::Label("Entry", field, {0.5f, 0.5f}, {380, 100}, 76);
    gate->solution = entry->GetComponent<engine::Text>();

    GameObject* digits = engine::CreateUIObjectAt("Digits", card, {0.5f, 0.27f}, {800, 320});
    auto* grid = digits->AddComponent<engine::GridLayoutGroup>();
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // Added in order from 0 to 9, so a button's index in num_buttons equals the digit it shows.
    for (int digit = 0; digit < 10; ++digit) gate->num_buttons.emplace_back(DigitButton(digit, digits));
    // Picks the column count within these limits. Five columns with gaps of 16 leave (800 - 4 *
    // 16) / 5 = 147 units of width per digit, and two rows leave (320 - 16) / 2 = 152 of height.
    auto* fitter = digits->AddComponent<Quarrow::AdaptiveFlexibleGridFitter>();
    fitter->_minColumns = 2;
    fitter->_maxColumns = 10;
    fitter->_minSpacing = 16;
    fitter->_maxSpacing = 28;
    // The gate's OnOpen calls FitGrid() through this handle, so the digits are laid out anew at
    // each opening.
    gate->_gridFitter = fitter;

    // The component's _button stays unset here, so its Awake finds the Button on this same object.
    PopupSkin::CloseButton(card)
        ->gameObject()
        ->AddComponent<TWAgeVerificationCloseButton>()
        ->_TWAgeVerification = gate;
    return gate;
}

}  // namespace Tumblewick
