#include "services/parental/ParentalLooks.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/parental/ParentalPanel.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/PopupLook.hpp"

namespace Quenzibo {
using namespace PopupLook;

AgeVerification* BuildAgeVerification(engine::GameObject* parent) {
    Shell shell = MakePopup("AgeVerificationPopup", parent, {1060, 680});
    Label(shell.panel, "Title", {0, 270}, {860, 80}, "PARENTAL_GATE_TITLE", 60, kPlum);
    Label(shell.panel, "Prompt", {0, 195}, {860, 56}, "PARENTAL_GATE_PROMPT", 40);

    auto* slot = engine::CreateUIObject("Entry", shell.panel);
    Place(slot, {0, 90}, {440, 120});
    auto* picture = slot->AddComponent<engine::Image>();
    picture->setSprite("gate_slot");
    picture->type = engine::Image::Type::Sliced;
    auto* digits = Label(slot, "Digits", {0, 0}, {400, 110}, "", 88, kInk);
    // A wrong year shakes the entry before it clears.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("shake");
    controller->AddState("Still");
    controller->AddState("Shake", 0.4f).motion = engine::ProceduralMotion::Shake(18, 0, 4);
    controller->AddAnyStateTransition("Shake").If("shake");
    controller->AddTransition("Shake", "Still").ExitTime(1);
    auto* shaker = slot->AddComponent<engine::Animator>();
    shaker->setController(controller);
    shaker->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    auto* gate = shell.root->AddComponent<AgeVerification>();
    gate->_popup = shell.popup;
    gate->solution = digits;
    gate->shakeAnimator = shaker;
    const engine::Color colours[] = {kSky, kGrass, kSun, kBerry, kPlum};
    gate->num_buttons.resize(10);
    for (int key = 0; key < 10; ++key) {
        int digit = (key + 1) % 10;  // 1 to 9, then 0
        engine::Vec2 at{-360.0f + (key % 5) * 180, key < 5 ? -70.0f : -225.0f};
        gate->num_buttons[digit] = BigButton(shell.panel, "Digit" + std::to_string(digit), at, {160, 136},
                                             colours[key % 5], "", std::to_string(digit), 84);
    }
    CloseButton(shell)->onClick.Add(shell.popup, [popup = shell.popup] { popup->Close(); });
    return gate;
}

ParentalPanel* BuildParentalPanel(engine::GameObject* parent) {
    Shell shell = MakePopup("ParentalPanelPopup", parent, {1060, 680});
    Label(shell.panel, "Title", {0, 270}, {860, 80}, "PARENTS_TITLE", 60, kPlum);
    auto* panel = shell.root->AddComponent<ParentalPanel>();
    panel->popup = shell.popup;
    panel->moreGamesButton =
        BigButton(shell.panel, "MoreGames", {-240, 140}, {440, 120}, kGrass, "PARENTS_MORE_GAMES");
    auto* rate = BigButton(shell.panel, "RateUs", {240, 140}, {440, 120}, kSun, "PARENTS_RATE");
    rate->onClick.Add(panel, [panel] { panel->ClickRateApp(); });
    auto* privacy = BigButton(shell.panel, "Privacy", {-240, -5}, {440, 120}, kSky, "PARENTS_PRIVACY");
    privacy->onClick.Add(panel, [panel] { panel->OpenPrivacy(); });
    auto* site = BigButton(shell.panel, "Website", {240, -5}, {440, 120}, kPlum, "PARENTS_WEBSITE");
    site->onClick.Add(panel, [panel] { panel->OpenPlimsy(); });
    Label(shell.panel, "Follow", {0, -118}, {600, 56}, "PARENTS_FOLLOW", 40);
    // Instagram, TikTok, Facebook, Twitter, in the order of the networks.
    const char* icons[] = {"📷", "🎵", "👍", "🐦"};
    const engine::Color colours[] = {kBerry, kInk, kSky, kSky};
    for (int i = 0; i < 4; ++i)
        panel->socialMediaButtons.push_back(BigButton(shell.panel, "Social" + std::to_string(i),
                                                      {-270.0f + i * 180, -230}, {150, 120}, colours[i], "",
                                                      icons[i], 64));
    panel->closeButton = CloseButton(shell);
    return panel;
}

}  // namespace Quenzibo
