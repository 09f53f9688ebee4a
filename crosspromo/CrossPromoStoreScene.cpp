/*
 * Builds the store page object by object in code and returns the controller that runs it. Header
 * and body share the safe area, the body holds a scroll area, and in that lies an empty grid which
 * the controller fills later. The controller gets handles to the parts it lays out, and the two
 * header buttons call back into it. The gate goes in last, under the same canvas, so that it lies
 * over the page.
 */
#include "crosspromo/CrossPromoStoreScene.hpp"

#include "crosspromo/AdaptingEventSystemDragThreshold.hpp"
#include "crosspromo/CrossPromoStoreManager.hpp"
#include "crosspromo/LogoEffect.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "services/audio/OnClickSound.hpp"

namespace Quenzibo::CrossPromo {
namespace {
using namespace engine;

constexpr float kBackButton = 110;  // over a seventh of the reference height
// If the pivot is centred, 80 leaves 25 between the button's left side and the header's edge (80 -
// 110 / 2).
constexpr float kBackInset = 80;

// Best fit shrinks long text from `size` down to 20. The label takes no raycasts, so a tap on the
// words reaches the button beneath them.
Text* Label(GameObject* parent, const std::string& name, int size, Color colour) {
    auto* label = CreateStretchedUIObject(name, parent)->AddComponent<Text>();
    label->fontSize = size;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = colour;
    label->raycastTarget = false;
    return label;
}

Button* RoundedButton(const std::string& name, GameObject* parent, Color colour) {
    GameObject* go = CreateUIObject(name, parent);
    auto* card = go->AddComponent<Image>();
    card->setSprite("QNZ_TileFrame");
    card->type = Image::Type::Sliced;
    card->color = colour;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = card;
    go->AddComponent<OnClickSound>()->audioName = "click";
    return button;
}

}  // namespace

CrossPromoStoreManager* BuildCrossPromoStoreScene(const std::function<void(GameObject*)>& buildGate,
                                                  const std::string& fallbackBackScene) {
    GameObject* canvas = CreateSceneCanvas("Canvas", Color::Hex(0xF3ECFF));
    GameObject* safe = CreateStretchedUIObject("SafeArea", canvas);

    GameObject* header = CreateStretchedUIObject("Header", safe, {0, 0.84f}, {1, 1});
    header->AddComponent<Image>()->color = Color::Hex(0xE4D7FB);
    Button* back = RoundedButton("BackButton", header, Color::Hex(0xFFF3C4));
    auto* backRect = RectTransform::Of(back->gameObject());
    backRect->setAnchors({0, 0.5f}, {0, 0.5f});
    backRect->setSizeDelta({kBackButton, kBackButton});
    backRect->setAnchoredPosition({kBackInset, 0});
    auto* arrow = CreateStretchedUIObject("Arrow", back->gameObject(), {0.18f, 0.18f}, {0.82f, 0.82f})
                      ->AddComponent<Image>();
    arrow->setSprite("icon_home");
    arrow->preserveAspect = true;
    arrow->raycastTarget = false;

    // The anchors span the header's full height, so the 0 in the size adds nothing to it, while
    // 600 is the real width.
    GameObject* logo = CreateUIObject("Logo", header, {600, 0});
    RectTransform::Of(logo)->setAnchors({0.5f, 0}, {0.5f, 1});
    logo->AddComponent<LogoEffect>();
    Label(logo, "LogoText", 56, Color::Hex(0x6A3FB5))->text = "Plimsy";

    GameObject* body = CreateStretchedUIObject("Body", safe, {0, 0}, {1, 0.84f});
    GameObject* scrollArea = CreateStretchedUIObject("ScrollArea", body);
    scrollArea->AddComponent<Image>()->color = Color::White().WithAlpha(0);  // catches the drags
    scrollArea->AddComponent<RectMask2D>();
    auto* scroll = scrollArea->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* grid = CreateUIObject("Grid", scrollArea, {0, 0});
    auto* gridRect = RectTransform::Of(grid);
    // The grid hangs from the top edge with its pivot there, so it grows downwards as rows are
    // added.
    gridRect->setAnchors({0, 1}, {1, 1});
    gridRect->setPivot({0.5f, 1});
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperCenter;
    // Rows and banner keep the sizes they are given; the column only stacks them.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // The grid starts with height 0 and takes its height from its children; without this the
    // scroll area would have nothing to scroll.
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = gridRect;

    // In the header's right-hand corner, clear of the tiles and of the scrolling.
    Button* moreGames = RoundedButton("MoreGamesButton", header, Color::Hex(0xFFD180));
    auto* moreRect = RectTransform::Of(moreGames->gameObject());
    moreRect->setAnchors({1, 0.5f}, {1, 0.5f});
    moreRect->setSizeDelta({300, kBackButton});
    moreRect->setAnchoredPosition({-kBackInset - 120, 0});
    Text* moreText = Label(moreGames->gameObject(), "MoreGamesText", 40, Color::Hex(0x4A2C82));

    auto* drag = GameObject::Create("DragThreshold")->AddComponent<AdaptingEventSystemDragThreshold>();
    drag->eventSystem = &EventSystem::current();
    drag->UpdatePixelDrag(Screen::dpi());

    auto* manager = GameObject::Create("CrossPromoStoreManager")->AddComponent<CrossPromoStoreManager>();
    // These fields are filled in after AddComponent, so nothing in the controller may use them
    // while it is being added.
    manager->m_gridGO = grid;
    // Must match the header's anchors above: 1 - 0.84 = 0.16, in place of the class default of
    // 0.1.
    manager->m_headerSize = 0.16f;
    manager->m_SafeAreaRT = RectTransform::Of(safe);
    manager->m_homeButtonRT = backRect;
    manager->m_headerRT = RectTransform::Of(header);
    manager->m_plimsyLogoRT = RectTransform::Of(logo);
    manager->m_bodyRT = RectTransform::Of(body);
    manager->m_scrollAreaRT = RectTransform::Of(scrollArea);
    manager->m_moreGamesText = moreText;
    manager->m_fallbackBackScene = fallbackBackScene;
    back->onClick.Add(manager, &CrossPromoStoreManager::ClickBackButton);
    moreGames->onClick.Add(manager, &CrossPromoStoreManager::ClickMoreGames);

    // An empty function is allowed and gives a page without a gate.
    if (buildGate) buildGate(canvas);
    return manager;
}

}  // namespace Quenzibo::CrossPromo
