// Builders of the popup look: soft cards, bouncy opening, round emoji buttons.
#include "shell/popups/PopupSkin.hpp"

#include "engine/core/Transform.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Tumblewick {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Fills the parent: with the anchors in opposite corners the size delta is a difference from the
// parent's size, so zero means exactly as large.
void Stretch(GameObject* go) {
    auto* rt = RectTransform::Of(go);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
}

// Both anchors share one point, given as a fraction of the parent ({1, 1} is the top right), so
// the size stays fixed when the parent changes and the offset is measured from that point.
GameObject* Anchored(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    GameObject* go = engine::CreateUIObject(name, parent, size);
    auto* rt = RectTransform::Of(go);
    rt->setAnchors(anchor, anchor);
    rt->setAnchoredPosition(offset);
    return go;
}

}  // namespace

// Returns a closed popup without a popup component, which the caller attaches. The root keeps the
// canvas and stays active, while the card carries the group and the animation and is the object
// switched on and off.
PopupSkin::Parts PopupSkin::Build(const std::string& name, GameObject* parent, Vec2 cardSize,
                                  Color cardColor) {
    Parts parts;
    parts.root = engine::CreateUIObject(name, parent);
    Stretch(parts.root);
    parts.canvas = parts.root->AddComponent<engine::Canvas>();
    // The popup stack orders popups by their own canvases, wherever the popup sits in the scene.
    parts.canvas->overrideSorting = true;
    auto* scaler = parts.root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, kReferenceHeight};
    // Scale follows the screen height alone, so a card keeps its share of the height on wide and
    // narrow screens, and the 1280 has no influence.
    scaler->matchWidthOrHeight = 1;
    // A group of its own on the root, separate from the card's group that PopupAnimations
    // switches.
    parts.raycaster = parts.root->AddComponent<engine::CanvasGroup>();

    parts.card = Anchored(name + "Card", parts.root, {0.5f, 0.5f}, cardSize);
    auto* image = parts.card->AddComponent<engine::Image>();
    image->setSprite("popup_card");
    image->type = engine::Image::Type::Sliced;
    image->color = cardColor;
    auto* group = parts.card->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;

    // The card grows from 60 % with a small overshoot; played backwards it shrinks away.
    auto* pop = parts.card->AddComponent<engine::TweenAnimation>();
    pop->animation = [](GameObject* go, float seconds) {
        return engine::DOScale(go->transform(), 0.6f, seconds);
    };
    // Makes 0.6 the starting scale, with the card's own scale as the end.
    pop->isFrom = true;
    // PopupAnimations starts the tween on opening; playing by itself, it would run outside that
    // order.
    pop->autoPlay = false;
    pop->duration = kOpenSeconds;
    pop->ease = engine::Ease::OutBack;

    parts.animations = parts.card->AddComponent<PopupAnimations>();
    parts.animations->_canvasGroup = group;
    parts.animations->_openTweenComponents = {pop};
    // Closing plays the open tweens backwards and takes only its duration from this list, so
    // naming the same tween makes the close last as long as the opening.
    parts.animations->_closeTweenComponents = {pop};
    // Has to follow the lists and the tween's duration: computed earlier, the durations would be
    // -1 and the popup would not wait for its animation.
    parts.animations->RecomputeDurations();
    parts.card->SetActive(false);
    return parts;
}

// A purely decorative disc: neither image takes touches, so it does not block what lies beneath.
// The icon is 62 % of the disc, 62 across for a diameter of 100.
GameObject* PopupSkin::Disc(const std::string& name, GameObject* parent, const std::string& emojiSprite,
                            Color disc, Vec2 anchor, Vec2 offset, float diameter) {
    GameObject* go = Anchored(name, parent, anchor, {diameter, diameter}, offset);
    auto* background = go->AddComponent<engine::Image>();
    background->setSprite("button_disc");
    background->color = disc;
    background->raycastTarget = false;
    GameObject* icon = engine::CreateUIObject(name + "Icon", go, {diameter * 0.62f, diameter * 0.62f});
    auto* picture = icon->AddComponent<engine::Image>();
    picture->setSprite(emojiSprite);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return go;
}

engine::Button* PopupSkin::RoundButton(const std::string& name, GameObject* parent,
                                       const std::string& emojiSprite, Color disc, Vec2 anchor, Vec2 offset,
                                       float diameter) {
    GameObject* go = Disc(name, parent, emojiSprite, disc, anchor, offset, diameter);
    auto* background = go->GetComponent<engine::Image>();
    // Disc turned touches off; the button needs them on its background. The icon stays off, so the
    // whole disc acts as one target.
    background->raycastTarget = true;
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = background;
    return button;
}

// Sits on the card's top right corner, moved 24 inwards on both axes. A card named "SettingsCard"
// gets a button named "SettingsCardClose". Closing still has to be wired by the caller.
engine::Button* PopupSkin::CloseButton(GameObject* card) {
    return RoundButton(card->name() + "Close", card, "icon_close", Color::Hex(0xFF6B6B), {1, 1}, {-24, -24});
}

// The text is left for the caller to set. Best fit takes fontSize as its upper limit, so a long
// text shrinks to fit the box and a short one does not grow past it.
GameObject* PopupSkin::Label(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size,
                             int fontSize) {
    GameObject* go = Anchored(name, parent, anchor, size);
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color::Hex(0x5D4037);
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    return go;
}

}  // namespace Tumblewick
