/*
 * Assembles the parental gate and the parents' panel in code from the shared popup pieces. Each
 * builder makes a popup shell, adds labels and buttons to its panel, puts the controlling
 * component on the shell's root and fills in its fields before returning it. Some clicks are
 * connected here; the parents' panel's store, social and close buttons are only stored, because
 * ParentalPanel::Awake connects those itself. The social block depends on the panel's addresses as
 * they stand during the build.
 */
#include "services/parental/ParentalLooks.hpp"

#include <algorithm>
#include <memory>

#include "ads/consent/ModifyConsentButton.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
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
    // The trigger works from either state, and the way back to Still needs no trigger: it is taken
    // when the shake has played to its end.
    controller->AddAnyStateTransition("Shake").If("shake");
    controller->AddTransition("Shake", "Still").ExitTime(1);
    auto* shaker = slot->AddComponent<engine::Animator>();
    shaker->setController(controller);
    // Unscaled time keeps the shake moving while the game's time scale is zero.
    shaker->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    auto* gate = shell.root->AddComponent<AgeVerification>();
    gate->_popup = shell.popup;
    gate->solution = digits;
    gate->shakeAnimator = shaker;
    const engine::Color colours[] = {kSky, kGrass, kSun, kBerry, kPlum};
    // Sized up front because the loop fills it by digit, not in order: the last key made goes to
    // index 0.
    gate->num_buttons.resize(10);
    for (int key = 0; key < 10; ++key) {
        int digit = (key + 1) % 10;  // 1 to 9, then 0
        // Five keys to a row: key 7 is digit 8, in column 2 of the second row, at x = -360 + 2 *
        // 180 = 0 and y = -225. Keys are 160 wide on a step of 180, which leaves 20 between them.
        engine::Vec2 at{-360.0f + (key % 5) * 180, key < 5 ? -70.0f : -225.0f};
        gate->num_buttons[digit] = BigButton(shell.panel, "Digit" + std::to_string(digit), at, {160, 136},
                                             colours[key % 5], "", std::to_string(digit), 84);
    }
    // The lambda copies the popup pointer out of shell, which is a local and gone once this
    // function returns.
    CloseButton(shell)->onClick.Add(shell.popup, [popup = shell.popup] { popup->Close(); });
    return gate;
}

namespace {
// A centred row whose buttons keep their sizes; a hidden button leaves no gap.
engine::GameObject* Row(engine::GameObject* panel, const char* name, float y, float spacing) {
    auto* row = engine::CreateUIObject(name, panel);
    Place(row, {0, y}, {1000, 130});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return row;
}
}  // namespace

ParentalPanel* BuildParentalPanel(engine::GameObject* parent) {
    Shell shell = MakePopup("ParentalPanelPopup", parent, {1060, 680});
    Label(shell.panel, "Title", {0, 270}, {860, 80}, "PARENTS_TITLE", 60, kPlum);
    auto* panel = shell.root->AddComponent<ParentalPanel>();
    panel->popup = shell.popup;
    // The label's addresses are the app owner's to set here; a link without one is not shown.
    const engine::Vec2 size{320, 120};
    auto* links = Row(shell.panel, "Links", 140, 30);
    // The position is left empty because the row's layout group places its children.
    auto* privacy = BigButton(links, "Privacy", {}, size, kSky, "PARENTS_PRIVACY");
    privacy->onClick.Add(panel, [panel] { panel->OpenPrivacy(); });
    auto* site = BigButton(links, "Website", {}, size, kPlum, "PARENTS_WEBSITE");
    site->onClick.Add(panel, [panel] { panel->OpenPlimsy(); });
    // Not connected here: Awake adds the click and hides the button when the store address is
    // empty. A second listener would open the page twice.
    panel->moreGamesButton = BigButton(links, "MoreGames", {}, size, kGrass, "PARENTS_MORE_GAMES");
    auto* actions = Row(shell.panel, "Actions", -10, 30);
    auto* rate = BigButton(actions, "RateUs", {}, size, kSun, "PARENTS_RATE");
    rate->onClick.Add(panel, [panel] { panel->ClickRateApp(); });
    // Shown to a user under the data-protection rules: the consent choice can be changed here.
    BigButton(actions, "PrivacyChoices", {}, size, kBerry, "PARENTS_PRIVACY_CHOICES")
        ->gameObject()
        ->AddComponent<ModifyConsentButton>();

    auto* social = engine::CreateUIObject("SocialLinks", shell.panel);
    Place(social, {0, -175}, {1000, 240});
    Label(social, "Follow", {0, 57}, {600, 56}, "PARENTS_FOLLOW", 40);
    auto* networks = Row(social, "Networks", -55, 30);
    // Instagram, TikTok, Facebook, Twitter, in the order of the networks.
    const char* icons[] = {"📷", "🎵", "👍", "🐦"};
    const engine::Color colours[] = {kBerry, kInk, kSky, kSky};
    // The index ties the lists together: button i, icon i and RRSS_URL[i] must mean the same
    // network, since Awake pairs buttons with addresses by position.
    for (int i = 0; i < 4; ++i)
        panel->socialMediaButtons.push_back(
            BigButton(networks, "Social" + std::to_string(i), {}, {150, 120}, colours[i], "", icons[i], 64));
    // Hides the caption along with the row when all four addresses are empty. They are read once,
    // here, so they must be set before this point.
    social->SetActive(std::any_of(panel->RRSS_URL.begin(), panel->RRSS_URL.end(),
                                  [](const std::string& url) { return !url.empty(); }));
    panel->closeButton = CloseButton(shell);
    return panel;
}

}  // namespace Quenzibo
