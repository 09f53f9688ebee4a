/*
 * Builds popup objects in code and wires the fields of their components. The two popup builders
 * start from a shell with a root, a panel and a popup: visible parts go on the panel, the
 * behaviour component goes on the root. The manager's builder makes a dimmed background instead
 * and hands the manager the two animations that fade it in and out.
 */
#include "services/popups/StandardPopups.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/popups/ExitPanel.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/PopupLook.hpp"
#include "services/popups/PopupManager.hpp"
#include "services/popups/RatePopup.hpp"

namespace Quenzibo {
using namespace PopupLook;

PopupManager* BuildPopupManager(engine::GameObject* go) {
    auto* background = engine::CreateUIObject("PopupBackground", go);
    auto* canvas = background->AddComponent<engine::Canvas>();
    auto* receiver = background->AddComponent<engine::CanvasGroup>();
    receiver->alpha = 0;
    auto* shade = engine::CreateUIObject("Shade", background);
    Stretch(shade, {0, 0}, {1, 1});
    shade->AddComponent<engine::Image>()->color = engine::Color::Hex(0x2A1F4A, 0.55f);
    auto* button = shade->AddComponent<engine::Button>();
    // The button covers the whole screen, so a press effect would make the entire shade flicker.
    button->transition = engine::Selectable::Transition::None;
    background->SetActive(false);

    auto* manager = go->AddComponent<PopupManager>();
    manager->popupBackgroundCanvas = canvas;
    manager->popupBackgroundRaycaster = receiver;
    manager->buttonBackground = button;
    manager->OpenBackgroundAnimation.Add(manager, [background, receiver] {
        background->SetActive(true);
        // A fade-out may still be running, and its completion would switch off the background that
        // has just been opened.
        engine::DOKill(receiver);
        engine::DOFade(receiver, 1, 0.2f)->SetUpdate(true);
    });
    manager->CloseBackgroundAnimation.Add(manager, [background, receiver] {
        // Closing a background that is already off has nothing to fade.
        if (!background->activeSelf()) return;
        engine::DOKill(receiver);
        receiver->blocksRaycasts = false;  // the game takes taps again at once
        engine::DOFade(receiver, 0, 0.2f)
            ->SetUpdate(true)
            ->OnComplete([handle = engine::Handle<engine::GameObject>(background)] {
                if (auto* b = handle.get()) b->SetActive(false);
            });
    });
    return manager;
}

RatePopup* BuildRatePopup(engine::GameObject* parent) {
    Shell shell = MakePopup("RatePopup", parent, {1000, 640});
    Label(shell.panel, "Stars", {0, 205}, {640, 130}, "", 110, kSun, "⭐⭐⭐⭐⭐");
    Label(shell.panel, "Title", {0, 90}, {860, 80}, "RATE_TITLE", 56, kPlum);
    Label(shell.panel, "Message", {0, 10}, {820, 80}, "RATE_MESSAGE", 36);
    auto* rate = shell.root->AddComponent<RatePopup>();
    rate->_popup = shell.popup;
    // The scheduler finds popups by this name, so it must stay equal to the name used in the JSON.
    rate->_popupName = "RatePopup";
    rate->_priority = 10;
    // Now and Later are 380 wide with centres 420 apart, which leaves a gap of 40. Wider buttons
    // would soon touch.
    rate->rateButton = BigButton(shell.panel, "RateNow", {-210, -125}, {380, 130}, kGrass, "RATE_NOW");
    // Later and the corner button both just close; the refusal for good has its own field.
    rate->closeButtons = {BigButton(shell.panel, "RateLater", {210, -125}, {380, 130}, kSky, "RATE_LATER"),
                          CloseButton(shell)};
    rate->notShowAgainButton = BigButton(shell.panel, "RateNever", {0, -245}, {360, 100},
                                         engine::Color::Hex(0xB0BEC5), "RATE_NEVER", "", 34);
    return rate;
}

ExitPanel* BuildExitPanel(engine::GameObject* parent) {
    Shell shell = MakePopup("ExitPopup", parent, {860, 540});
    Label(shell.panel, "Door", {0, 150}, {200, 150}, "", 120, kInk, "🚪");
    Label(shell.panel, "Question", {0, 20}, {760, 90}, "EXIT_QUESTION", 58, kPlum);
    auto* exit = shell.root->AddComponent<ExitPanel>();
    exit->_popup = shell.popup;
    exit->exitButton =
        BigButton(shell.panel, "ExitYes", {-190, -150}, {320, 140}, kBerry, "EXIT_YES", "", 56);
    // No corner button is added here, so No is the only entry that closes the panel. At 320 wide
    // and 380 apart, the two answers keep a gap of 60.
    exit->closeButtons = {
        BigButton(shell.panel, "ExitNo", {190, -150}, {320, 140}, kGrass, "EXIT_NO", "", 56)};
    return exit;
}

}  // namespace Quenzibo
