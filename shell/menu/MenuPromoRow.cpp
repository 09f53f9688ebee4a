/*
 * Puts the row together as one object tree, a card button beside an icon strip, each with a
 * spinner, and hands the finished children to the cross-promotion components that show or hide
 * them. BuildMenuPromoRow is the way in: it makes the row and its layout, calls the two builders,
 * gives their results to a MenuButtonsManager under the row and returns with both switched off.
 * The names of the two results appear again as keys in that manager's settings, so the strings
 * have to stay alike in both places.
 */
#include "shell/menu/MenuPromoRow.hpp"

#include "crosspromo/ButtonCloudsEffect.hpp"
#include "crosspromo/CrossPromoBar.hpp"
#include "crosspromo/CrossPromoStoreButton.hpp"
#include "crosspromo/CrossPromoTemplates.hpp"
#include "crosspromo/LocalRotateUI.hpp"
#include "crosspromo/LocalZoomEffectUI.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/audio/OnClickSound.hpp"
#include "services/util/MenuButtonsManager.hpp"

namespace Tumblewick::Menu {
namespace {
using namespace engine;
using namespace Quenzibo::CrossPromo;

constexpr float kRowHeight = 124;  // the boxes are three quarters of it: over a tenth of the screen

// The corners min and max are fractions of the parent, so the spinner follows its size, and the
// kept aspect stops a wide box from distorting it. It takes no raycasts, so a tap on it reaches
// what lies beneath.
GameObject* Spinner(GameObject* parent, Vec2 min, Vec2 max) {
    GameObject* spinner = CreateStretchedUIObject("Loading", parent, min, max);
    auto* picture = spinner->AddComponent<Image>();
    picture->setSprite("QNZ_Spinner");
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    spinner->AddComponent<LocalRotateUI>();
    return spinner;
}

GameObject* MoreGamesButton(GameObject* row) {
    GameObject* go = CreateUIObject("MoreGamesButton", row, {270, kRowHeight});
    auto* card = go->AddComponent<Image>();
    card->setSprite("QNZ_TileFrame");
    card->type = Image::Type::Sliced;
    card->color = Color::Hex(0xFFE9A8);
    // Made before the logo, spinner and label, so the clouds are drawn behind them.
    auto* clouds =
        CreateStretchedUIObject("Clouds", go, {0.04f, 0.08f}, {0.96f, 0.92f})->AddComponent<RawImage>();
    // With no renderer, or no such sprite, the clouds are just left without a texture.
    if (Renderer* renderer = CanvasDrawPass::renderer())
        if (auto sprite = renderer->Sprites().Get("QNZ_Clouds")) clouds->texture = sprite->texture;
    clouds->raycastTarget = false;
    clouds->gameObject()->AddComponent<ButtonCloudsEffect>();
    GameObject* logo = CreateStretchedUIObject("Logo", go, {0.04f, 0.15f}, {0.36f, 0.85f});
    auto* logoPicture = logo->AddComponent<Image>();
    logoPicture->setSprite("QNZ_MoreGamesLogo");
    logoPicture->preserveAspect = true;
    logoPicture->raycastTarget = false;
    logo->AddComponent<LocalZoomEffectUI>()->m_maxScaleVariation = 0.12f;
    // Fills the same left part as the logo, 0.04 to 0.36 of the width; the store button holds
    // both.
    GameObject* loading = Spinner(go, {0.04f, 0.2f}, {0.36f, 0.8f});
    Text* label = CardLabel(CreateStretchedUIObject("MoreGamesText", go, {0.36f, 0.1f}, {0.96f, 0.9f}));
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = card;
    go->AddComponent<Quenzibo::OnClickSound>()->audioName = "click";
    auto* more = go->AddComponent<CrossPromoStoreButton>();
    more->m_logoGO = logo;
    more->m_loadingGO = loading;
    more->m_cloudsIMG = clouds;
    more->m_moreGamesText = label;
    button->onClick.Add(more, &CrossPromoStoreButton::ClickOfferwallButton);
    return go;
}

GameObject* Strip(GameObject* row) {
    // The strip stretches across its holder, whose place the row's layout decides.
    GameObject* holder = CreateUIObject("CrossPromoStrip", row, {560, kRowHeight});
    // Width 0 is on top of the stretch set by the anchors below, so the strip is as wide as its
    // holder, 560.
    GameObject* strip = CreateUIObject("CrossPromoBar", holder, {0, kRowHeight});
    RectTransform::Of(strip)->setAnchors({0, 0.5f}, {1, 0.5f});
    auto* shelf = strip->AddComponent<Image>();
    shelf->setSprite("QNZ_Tile");
    shelf->type = Image::Type::Sliced;
    shelf->color = Color::White().WithAlpha(0.55f);
    shelf->raycastTarget = false;
    GameObject* grid = CreateStretchedUIObject("Grid", strip, {0.02f, 0}, {0.98f, 1});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->constraintCount = 1;
    layout->childAlignment = TextAnchor::MiddleCenter;
    GameObject* loading = Spinner(strip, {0, 0.25f}, {1, 0.75f});
    auto* bar = strip->AddComponent<CrossPromoBar>();
    bar->m_gridGO = grid;
    bar->m_loadingGO = loading;
    // The holder goes back, not the strip, as it is the row's direct child and carries the name
    // the settings use.
    return holder;
}

}  // namespace

GameObject* BuildMenuPromoRow(GameObject* canvas) {
    // 850 is the exact sum of the contents: 270 for the button, 20 of spacing and 560 for the
    // strip.
    GameObject* row = CreateUIObjectAt("PromoRow", canvas, {0.5f, 1}, {850, kRowHeight});
    RectTransform::Of(row)->setAnchoredPosition({0, -90});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout only places the children; they keep the sizes their builders gave them.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    GameObject* more = MoreGamesButton(row);
    GameObject* strip = Strip(row);
    // The manager has an object of its own, which stays active while the two it looks after are
    // off.
    auto* buttons =
        GameObject::Create("MenuButtonsManager", row)->AddComponent<Quenzibo::MenuButtonsManager>();
    buttons->_menuButtons = {more, strip};
    buttons->_defaultSettings = {{"MoreGamesButton", true}, {"CrossPromoStrip", true}};
    // Hidden from the first frame, so a default menu never starts the cross-promotion at all.
    more->SetActive(false);
    strip->SetActive(false);
    return row;
}

}  // namespace Tumblewick::Menu
