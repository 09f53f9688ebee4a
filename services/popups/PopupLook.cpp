/*
 * Builds popup objects in code. MakePopup creates a root with its own canvas, scaler and input
 * receiver, a hidden panel below it, and a Popup whose two animation lists show, scale and hide
 * that panel. Label and BigButton then add children to a given parent, both through Place, so
 * positions count from the parent's centre. CloseButton is a BigButton with its picture swapped.
 */
#include "services/popups/PopupLook.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/audio/OnClickSound.hpp"
#include "services/localization/SetText.hpp"
#include "services/popups/Popup.hpp"

namespace Quenzibo::PopupLook {

// The anchors and the pivot all sit in the middle, so the position is the offset between the two
// centres and sizeDelta is the plain size. CloseButton relies on the latter.
engine::RectTransform* Place(engine::GameObject* go, engine::Vec2 centre, engine::Vec2 size) {
    auto* rt = engine::RectTransform::Ensure(go);
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition(centre);
    rt->setSizeDelta(size);
    return rt;
}

engine::RectTransform* Stretch(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    auto* rt = engine::RectTransform::Ensure(go);
    rt->setAnchors(anchorMin, anchorMax);
    // Zero offsets put the edges exactly on the anchors, so the rectangle follows the parent's
    // size: anchors {0, 0} and {1, 1} fill it.
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    return rt;
}

Shell MakePopup(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    Shell shell;
    shell.root = engine::CreateUIObject(name, parent);
    auto* canvas = shell.root->AddComponent<engine::Canvas>();
    // A nested popup still sorts by the order the manager gives it.
    canvas->overrideSorting = true;
    auto* scaler = shell.root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReference;
    // Expand scales by the smaller ratio: on a 1000x720 screen that is min(1000 / 1280, 720 / 720)
    // = 0.78, so the full reference width still fits.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* receiver = shell.root->AddComponent<engine::CanvasGroup>();
    shell.panel = engine::CreateUIObject(name + "Panel", shell.root);
    Place(shell.panel, {0, 0}, size);
    auto* picture = shell.panel->AddComponent<engine::Image>();
    picture->setSprite("popup_panel");
    picture->type = engine::Image::Type::Sliced;
    // Only the panel is switched off and on; the root that carries the Popup stays active.
    shell.panel->SetActive(false);

    shell.popup = shell.root->AddComponent<Popup>();
    shell.popup->_canvas = canvas;
    shell.popup->_raycaster = receiver;
    auto* panel = shell.panel;
    shell.popup->OnOpenAnimation.Add(shell.popup, [panel] {
        panel->SetActive(true);
        // Ends a close still in progress, whose completion would otherwise hide the panel just
        // shown again.
        engine::DOKill(panel->transform());
        panel->transform()->setLocalScale({0.6f, 0.6f, 1});
        engine::DOScale(panel->transform(), 1, 0.3f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
    });
    shell.popup->OnCloseAnimation.Add(shell.popup, [panel] {
        engine::DOKill(panel->transform());
        engine::DOScale(panel->transform(), 0.6f, 0.15f)
            ->SetEase(engine::Ease::InBack)
            ->SetUpdate(true)
            ->OnComplete([handle = engine::Handle<engine::GameObject>(panel)] {
                // The panel may be destroyed during the 0.15 s of the tween, so it is looked up
                // again through a handle.
                if (auto* p = handle.get()) p->SetActive(false);
            });
    });
    return shell;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                    engine::Vec2 size, const std::string& textCode, int fontSize, engine::Color color,
                    const std::string& text) {
    auto* go = engine::CreateUIObject(name, parent);
    Place(go, centre, size);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->resizeTextForBestFit = true;
    // Integer division: a label of size 44 may shrink to 14 to fit its rectangle.
    label->resizeTextMinSize = fontSize / 3;
    label->resizeTextMaxSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // Lets a tap on the words reach the button behind them.
    label->raycastTarget = false;
    if (!textCode.empty()) go->AddComponent<SetText>()->textCode = textCode;
    return label;
}

engine::Button* BigButton(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                          engine::Vec2 size, engine::Color color, const std::string& textCode,
                          const std::string& text, int fontSize) {
    auto* go = engine::CreateUIObject(name, parent);
    Place(go, centre, size);
    auto* picture = go->AddComponent<engine::Image>();
    picture->setSprite("button_round");
    picture->type = engine::Image::Type::Sliced;
    picture->color = color;
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<OnClickSound>()->audioName = "click";
    Label(go, "Label", {0, 0}, size * 0.86f, textCode, fontSize, engine::Color::White(), text);
    return button;
}

engine::Button* CloseButton(const Shell& shell) {
    auto* rt = engine::RectTransform::Of(shell.panel);
    // For an 800x600 panel this is {400 - 64, 300 - 64} = {336, 236}. Half of the button's 104 is
    // 52, so it ends 12 units inside both edges.
    engine::Vec2 corner = rt->sizeDelta() * 0.5f - engine::Vec2{64, 64};
    auto* button = BigButton(shell.panel, "CloseButton", corner, {104, 104}, kBerry, "", "✕", 60);
    button->GetComponent<engine::Image>()->setSprite("button_circle");
    return button;
}

}  // namespace Quenzibo::PopupLook
