// The main menu scene on a 1280 × 720 reference screen: panels of 420 px (well over a tenth of the
// height) with a large emoji and the game's name, in each game's own colour; the grown-ups' buttons sit
// in the top corners, out of the way of the panels, and open only through the parental gate.
#include "shell/menu/MainMenuScene.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/SetText.hpp"
#include "services/parental/ParentalLooks.hpp"
#include "services/parental/ParentalPanel.hpp"
#include "services/popups/Popup.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/TutorialHandTemplate.hpp"
#include "shell/menu/MainMenuPopups.hpp"
#include "shell/menu/MenuPromoRow.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GameButtonOnClickBehaviour.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"
#include "shell/menu/Menu_LetsPlayCloudButton.hpp"
#include "shell/menu/Menu_Manager.hpp"
#include "shell/menu/Menu_ParentalButton.hpp"
#include "shell/menu/Menu_SettingsButton.hpp"
#include "shell/menu/Menu_VersionText.hpp"
#include "shell/popups/PopupSkin.hpp"
#include "shell/popups/TWAgeVerificationPopupTemplate.hpp"

namespace Tumblewick::Menu {
namespace {

using namespace engine;

// Shared by the game panels and the let's-play cloud, so the scroll moves by equal steps whichever
// it passes.
constexpr Vec2 kPanelSize{420, 440};
// The grown-ups' corner buttons: more than a sixth of the reference height.
constexpr float kCornerButton = 130;
// Measured from the screen edge to the button's centre: 90 less the radius of 65 leaves 25 px
// free.
constexpr float kCornerInset = 90;

// The anchor is a fraction of the parent. Raycasts are off, so a tap or swipe that starts on the
// words reaches the panel behind them.
Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize,
            Color colour) {
    auto* label = engine::CreateUIObjectAt(name, parent, anchor, size)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = colour;
    label->raycastTarget = false;
    return label;
}

// Builds one game's panel with all its components on the same object, cross-linked by hand. The
// screenshot's sprite and the name's text code are not set here: Menu_GameButton receives both
// components together with the game data.
Menu_GamesScrollItem* GamePanel(GameObject* content, const GameDataPtr& game) {
    bool inBuild = IsInBuild(game->Game());
    GameObject* panel = CreateUIObject(game->SceneName() + "_button", content, kPanelSize);
    auto* card = panel->AddComponent<Image>();
    card->setSprite("panel");
    card->type = Image::Type::Sliced;
    Color colour = game->MenuPanelColor();
    // A game that is not in this build keeps 40% of its own colour and takes 60% of the neutral
    // one. Its panel and button are still made, so it keeps its place in the scroll.
    card->color = inBuild ? colour : Color::Lerp(colour, Color::Hex(0xE0E0E0), 0.6f);

    GameObject* picture = engine::CreateUIObjectAt("Screenshot", panel, {0.5f, 0.6f}, {260, 260});
    auto* screenshot = picture->AddComponent<Image>();
    screenshot->preserveAspect = true;
    // Lets a tap on the picture through to the card, whose object carries the button.
    screenshot->raycastTarget = false;
    if (!inBuild) screenshot->color = Color::White().WithAlpha(0.45f);

    auto* name = Label(panel, "Name", {0.5f, 0.14f}, {400, 90}, 46, Color::Hex(0x4A2C82));
    auto* nameText = name->gameObject()->AddComponent<Quenzibo::SetText>();

    auto* button = panel->AddComponent<Menu_GameButton>();
    button->_button = panel->AddComponent<Button>();
    button->GameData = game;
    button->_gameScreenshot = screenshot;
    button->_gameNameSetText = nameText;
    // The button and its click behaviour refer to each other, so both must exist before either
    // link is set.
    auto* behaviour = panel->AddComponent<Menu_ScrollGameButtonOnClickBehaviour>();
    behaviour->_gameButton = button;
    button->_onClickBehaviour = behaviour;

    auto* item = panel->AddComponent<Menu_GamesScrollItem>();
    item->GameButton = button;
    return item;
}

// Stands in the scroll like a game panel, but no GameButton is assigned to its item. Code that
// walks the scroll's items has to allow for one without a game.
Menu_GamesScrollItem* LetsPlayCloud(GameObject* content) {
    GameObject* cloud = CreateUIObject("LetsPlayCloud", content, kPanelSize);
    auto* picture = cloud->AddComponent<Image>();
    picture->setSprite("particle_cloud");
    picture->preserveAspect = true;
    auto* label = Label(cloud, "LetsPlay", {0.5f, 0.5f}, {380, 100}, 54, Color::Hex(0x3F7FD0));
    label->gameObject()->AddComponent<Quenzibo::SetText>()->SetTextCode("MENU_LETS_PLAY");
    // The input blocker does not exist yet at this point; BuildMainMenuScene hands it to this
    // component later.
    cloud->AddComponent<Menu_LetsPlayCloudButton>()->_button = cloud->AddComponent<Button>();
    return cloud->AddComponent<Menu_GamesScrollItem>();
}

// A slower, wider burst than a game's sparkles, for the menu's big panels.
ParticleSystem* Particles(GameObject* parent, const std::string& name, Vec2 anchor, const char* sprite) {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // setting has to go in its proper place.
    return BuildBurstParticles(parent, name, anchor,
                               {.sprites = {sprite},
                                .count = 16,
                                .duration = 1.5f,
                                .lifetime = {1.2f, 2.0f},
                                .speed = {150, 320},
                                .size = {40, 80},
                                .gravity = 12,
                                .coneAngle = 60});
}

}  // namespace

// Creates the whole scene and wires it by hand. The order of creation on the canvas is also the
// order of layers: later objects draw over earlier ones and are hit first, so the sky comes first
// and the popups last. Menu_Manager is filled near the end, once most of what it refers to exists.
void BuildMainMenuScene() {
    GameObject* canvas = CreateSceneCanvas("Canvas", Color::Hex(0xDFF3FF));

    GameObject* sky = CreateUIObject("Sky", canvas);
    // Anchors at opposite corners with a zero size delta stretch the sky over the canvas at any
    // screen shape.
    RectTransform::Of(sky)->setAnchors({0, 0}, {1, 1});
    RectTransform::Of(sky)->setSizeDelta({0, 0});
    auto* skyImage = sky->AddComponent<Image>();
    skyImage->setSprite("sky");
    skyImage->raycastTarget = false;

    GameObject* view = CreateUIObject("GamesScroll", canvas);
    // On the 720 px reference the view runs from 57.6 to 648 px, about 590 px high, which leaves
    // some 150 px around a panel of 440.
    RectTransform::Of(view)->setAnchors({0, 0.08f}, {1, 0.9f});
    RectTransform::Of(view)->setSizeDelta({0, 0});
    view->AddComponent<Image>()->color = Color::White().WithAlpha(0);  // catches swipes between panels
    GameObject* content = CreateUIObject("Content", view);
    view->AddComponent<ScrollRect>()->content = RectTransform::Of(content);
    auto* snap = view->AddComponent<ScrollSnap>();
    snap->hardSnap = true;
    snap->spacing = 60;
    snap->scaleEffect = true;
    snap->minScale = 0.75f;
    snap->setEnabled(false);  // the games scroll switches it on once the panels are in order
    auto* scale = view->AddComponent<Menu_GamesScrollScale>();
    // The scale component and the games scroll work on the same snap, so its settings above hold
    // for both.
    scale->_scrollSnap = snap;
    auto* scroll = view->AddComponent<Menu_GamesScroll>();
    scroll->ScrollSnap = snap;

    // The games in their catalogue places, with a let's-play cloud just before the second, where the
    // first intro glide lands (from panel 1 to panel 2).
    std::vector<GameDataPtr> games = GameDataAssets();
    // A stable sort keeps games that share a menu place in the order the catalogue lists them.
    std::stable_sort(games.begin(), games.end(), [](const GameDataPtr& a, const GameDataPtr& b) {
        return a->MenuPlace() < b->MenuPlace();
    });
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Three games give four items: game, cloud, game, game. With fewer than two games this
        // index is never reached and there is no cloud.
        if (i == 1) scroll->_items.push_back(LetsPlayCloud(content));
        scroll->_items.push_back(GamePanel(content, games[i]));
    }

    auto* version = Label(canvas, "Version", {0.93f, 0.04f}, {200, 40}, 22, Color::Hex(0x7A6FA0));
    version->gameObject()->AddComponent<Menu_VersionText>()->_text = version;

    // Anchoring to the corner itself, with a pixel inset, keeps the button at the same distance
    // from the edges on wider or narrower screens.
    engine::Button* gear =
        PopupSkin::RoundButton("SettingsButton", canvas, "icon_settings", Color::Hex(0xB39DDB), {1, 1},
                               {-kCornerInset, -kCornerInset}, kCornerButton);
    gear->gameObject()->AddComponent<Menu_SettingsButton>()->_button = gear;
    engine::Button* family =
        PopupSkin::RoundButton("ParentsButton", canvas, "icon_parents", Color::Hex(0xFFCC80), {0, 1},
                               {kCornerInset, -kCornerInset}, kCornerButton);
    // The popup it opens is assigned further down, after the parental panel has been built.
    auto* parentsButton = family->gameObject()->AddComponent<Menu_ParentalButton>();
    parentsButton->_button = family;

    BuildMenuPromoRow(canvas);

    // Built before the blocker, so that the intro shields the corner buttons too.
    GameObject* blocker = CreateUIObject("InputBlocker", canvas);
    RectTransform::Of(blocker)->setAnchors({0, 0}, {1, 1});
    RectTransform::Of(blocker)->setSizeDelta({0, 0});
    // Fully transparent, yet still an image that takes raycasts, so it stops input to everything
    // created before it. It is passed to both the menu and the cloud button.
    blocker->AddComponent<Image>()->color = Color::White().WithAlpha(0);

    // The gate and the parental panel come after the blocker and so lie above it; moved before it,
    // they could not be tapped while it is active.
    BuildParentalGate(canvas);
    Quenzibo::ParentalPanel* parents = Quenzibo::BuildParentalPanel(canvas);
    parentsButton->_parentalPanelPopup = parents->popup;
    auto* jukebox = GameObject::Create("Jukebox")->AddComponent<Jukebox>();
    jukebox->_startAutomatically = false;  // the centred panel chooses the song

    auto* menu = GameObject::Create("Menu_Manager")->AddComponent<Menu_Manager>();
    menu->GamesScroll = scroll;
    menu->_gamesScrollScale = scale;
    menu->_inputBlocker = blocker;
    // The cloud was built before the blocker, so its reference is filled in now. Searching by
    // component finds the cloud wherever it stands and does nothing when there is none.
    for (auto& item : scroll->_items)
        if (auto* cloudButton = item->GetComponent<Menu_LetsPlayCloudButton>())
            cloudButton->_inputBlockerObject = blocker;
    menu->_tutorialHand = BuildTutorialHand(canvas);
    // The centre of the canvas is also where the snapped panel rests, so this burst appears over
    // the chosen game.
    menu->_scrollGameParticles = Particles(canvas, "GameParticles", {0.5f, 0.5f}, "star_gold");
    // The two opening bursts mirror each other, 10% in from either side and 10% up: 128 px and 72
    // px on the reference screen.
    menu->_startParticles = {Particles(canvas, "StartParticlesLeft", {0.1f, 0.1f}, "particle_flower"),
                             Particles(canvas, "StartParticlesRight", {0.9f, 0.1f}, "particle_bubble")};
    menu->_timeWithoutInteractionToRemindTutorial = 12;
    menu->_tapGameKeys = {"TapAGameToPlay", "WhatShallWePlay", "PickAGame", "LetsPlay"};
    // Made after everything else on the canvas, so an open popup covers the panels, the corner
    // buttons and the particles; the exit popup lies above the settings.
    menu->_settingsPopup = BuildSettingsPopup(canvas);
    menu->_exitPopup = BuildExitPopup(canvas);
    // The panel's card is active only while the panel shows.
    menu->_parentalPanel = parents->gameObject()->FindChild("ParentalPanelPopupPanel");
    menu->Jukebox = jukebox;
}

}  // namespace Tumblewick::Menu
