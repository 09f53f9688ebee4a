// The airplane game's scene on a 1280 × 720 reference screen: a sky of drifting clouds, balloons of
// 150 × 200 px coming in from the right, a plane of 200 px, the objective panel in the top-right
// corner with its points bar, the change-category button beside the home button and the category
// menu of six big buttons. First play uses the colours.
#include "games/airplane/AirplaneScene.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "games/airplane/Airplane_Airplane.hpp"
#include "games/airplane/Airplane_BalloonGestor.hpp"
#include "games/airplane/Airplane_CategoryButton.hpp"
#include "games/airplane/Airplane_ChangeCategoryButton.hpp"
#include "games/airplane/Airplane_CloudSpawner.hpp"
#include "games/airplane/Airplane_Locutions.hpp"
#include "games/airplane/Airplane_Manager.hpp"
#include "games/airplane/Airplane_ObjectiveFrame.hpp"
#include "services/audio/OnClickSound.hpp"
#include "shell/fx/BurstParticlesTemplate.hpp"
#include "shell/fx/CanvasGroupTweenAnimations.hpp"
#include "shell/fx/FollowPointer.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/game/GameScene.hpp"
#include "shell/popups/PopupSkin.hpp"

namespace Tumblewick::Games::Airplane {
namespace {

using namespace engine;

// Balloons built together with the scene. The gestor also gets a template that builds the same
// balloon.
constexpr int kPooledBalloons = 6;
// The balloon's root rect. At scale 1 the string hangs from y -40 to -110, so it reaches 10 px
// below this rect, whose bottom is at -100.
constexpr Vec2 kBalloonSize{150, 200};
constexpr Vec2 kPlaneSize{200, 130};
// Six of these with 26 px between them take 6 * 170 + 5 * 26 = 1150 px, which fits the 1280 px
// reference width. A seventh would not fit.
constexpr float kCategoryButtonSize = 170;
constexpr Color kTextColor{0.15f, 0.2f, 0.25f, 1};

// Makes the palette as new shared objects on each call. The table's short names get the game's
// prefix, so "Red" is stored as "Airplane_Red".
std::vector<Airplane_ColorPtr> Colors() {
    struct Entry {
        std::uint32_t hex;
        const char* name;
    };
    static const Entry kColors[] = {{0xFF3B30, "Red"},   {0xFF9500, "Orange"}, {0xFFD60A, "Yellow"},
                                    {0x34C759, "Green"}, {0x007AFF, "Blue"},   {0xAF52DE, "Purple"},
                                    {0xFF6FB5, "Pink"}};
    std::vector<Airplane_ColorPtr> colors;
    for (const Entry& e : kColors)
        colors.push_back(std::make_shared<Airplane_Color>(
            Airplane_Color{Color::Hex(e.hex), std::string("Airplane_") + e.name}));
    return colors;
}

// Makes a category of pictures. Each short name gives one key that fills both fields of the sprite
// entry: "Dog" becomes "Airplane_Dog" twice, so one name must fit both uses.
Airplane_ObjectiveCategoryPtr Pictures(const std::string& name, std::initializer_list<const char*> pictures,
                                       bool randomizedColor) {
    auto category = std::make_shared<Airplane_ObjectiveCategory>();
    category->Name = name;
    category->Type = Airplane_ObjectiveType::Sprite;
    category->DisplayNameText = true;
    category->RandomizedSpriteColor = randomizedColor;
    for (const char* picture : pictures) {
        std::string key = std::string("Airplane_") + picture;
        category->Sprites.push_back(
            std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{key, key}));
    }
    return category;
}

// Makes a category of written signs. Unlike the picture and colour categories it leaves
// DisplayNameText at its default. The strings come by value and are moved in, so a caller can pass
// a temporary list without a copy.
Airplane_ObjectiveCategoryPtr Texts(const std::string& name, std::vector<std::string> texts) {
    auto category = std::make_shared<Airplane_ObjectiveCategory>();
    category->Name = name;
    category->Type = Airplane_ObjectiveType::String;
    category->Strings = std::move(texts);
    return category;
}

// Holds no entries of its own: the palette goes to the manager apart from it, through Colors().
Airplane_ObjectiveCategoryPtr ColorsCategory() {
    auto category = std::make_shared<Airplane_ObjectiveCategory>();
    category->Name = "Colors";
    category->Type = Airplane_ObjectiveType::Color;
    category->DisplayNameText = true;
    return category;
}

// The anchor is a point of the parent, from 0 to 1 on each axis, and the position is the offset
// from it in reference pixels. Anchor {1, 0.5} with position {110, -60} lies 110 px beyond the
// right edge and 60 px below the middle.
GameObject* Placed(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = CreateUIObjectAt(name, parent, anchor, size);
    RectTransform::Of(go)->setAnchoredPosition(position);
    return go;
}

// Makes a picture at an offset from the parent's centre. It keeps its aspect, so a caller that
// needs the exact size must clear preserveAspect afterwards.
Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 position,
               Vec2 size, Color color = Color::White()) {
    auto* image = Placed(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<Image>();
    // An empty name leaves the image without a sprite: the balloon's string is a plain tinted bar,
    // and the objective images have no picture yet.
    if (!sprite.empty()) image->setSprite(sprite);
    image->color = color;
    image->preserveAspect = true;
    // Pictures lie over buttons, balloons and panels, and must not catch the touches meant for
    // what is around them.
    image->raycastTarget = false;
    return image;
}

// Makes a centred text that shrinks to fit its box. The size asked for is the upper limit and a
// third of it, rounded down, the lower: 96 may shrink to 32, and 34 to 11.
Text* Label(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, int fontSize) {
    auto* text = Placed(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = kTextColor;
    text->raycastTarget = false;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = fontSize / 3;
    text->resizeTextMaxSize = fontSize;
    return text;
}

// The balloon drawing: a tinted body and knot, a string and a shine that keep their colours.
void BalloonDrawing(GameObject* root, float scale, std::vector<Handle<Image>>& colored,
                    std::vector<Handle<Image>>* nonColored) {
    // The parts are made from back to front: string, body, knot, shine. All offsets and sizes are
    // multiplied by the scale, so the drawing keeps its proportions.
    auto* string =
        Picture("String", root, "", Vec2{0, -75} * scale, Vec2{4, 70} * scale, Color::Hex(0x9E9E9E));
    auto* body = Picture("Body", root, "balloon_body", Vec2{0, 20} * scale, Vec2{150, 170} * scale);
    // The body has to fill 150 × 170 px exactly, because the collider, the markers and the label
    // are laid out to that size.
    body->preserveAspect = false;
    auto* knot = Picture("Knot", root, "balloon_knot", Vec2{0, -68} * scale, Vec2{28, 22} * scale);
    knot->transform()->setLocalEulerZ(180);
    auto* shine = Picture("Shine", root, "balloon_shine", Vec2{-38, 60} * scale, Vec2{28, 44} * scale,
                          Color(1, 1, 1, 0.55f));
    // The body must stay first: BuildObjectiveFrame takes the front of this list as the image to
    // colour.
    colored = {body, knot};
    // A caller with no use for the untinted parts passes null, as the objective panel does.
    if (nonColored) *nonColored = {string, shine};
}

// Builds one complete balloon and returns it inactive. Both the pool and the gestor's template
// come through here, so pooled balloons and later ones are alike.
GameObject* BuildBalloon(GameObject* parent) {
    GameObject* root = CreateUIObjectAt("Balloon", parent, {0.5f, 0.5f}, kBalloonSize);
    auto* balloon = root->AddComponent<Airplane_Balloon>();
    BalloonDrawing(root, 1, balloon->_coloredImages, &balloon->_nonColoredImages);
    // Text and picture share the centre of the body, 20 px above the root's centre, so either kind
    // of objective appears in the same place.
    balloon->_objectiveText = Label("ObjectiveText", root, {0, 20}, {130, 130}, 96);
    balloon->_objectiveImage = Picture("ObjectiveImage", root, "", {0, 20}, {100, 100});
    // What a script reads: the markers cover the balloon and draw nothing.
    balloon->_objectiveMarker = Placed("Objective", root, {0.5f, 0.5f}, {0, 20}, {150, 170});
    balloon->_correctnessMarker = Placed("WrongBalloon", root, {0.5f, 0.5f}, {0, 20}, {150, 170});
    // Nearly one speed: balloons keep the spacing they were spawned with (200 px at least), so a finger
    // put on one balloon never touches its neighbours.
    balloon->_speedRange = {100, 103};
    balloon->_correctPopAudioClip = "Airplane_PopRight";
    balloon->_incorrectPopAudioClip = "Airplane_PopWrong";
    // The bursts start at 0.6 of the 200 px height, which is 120 px up, or 20 px above the middle:
    // the centre of the body again.
    balloon->_coloredParticles = BuildBurstParticles(root, "PopBits", {0.5f, 0.6f},
                                                     {.sprites = {"confetti_piece"},
                                                      .count = 16,
                                                      .duration = 0.2f,
                                                      .lifetime = {0.4f, 0.8f},
                                                      .speed = {250, 480},
                                                      .size = {18, 32},
                                                      .gravity = 25,
                                                      .coneAngle = 180});
    balloon->_correctParticles = BuildBurstParticles(root, "Sparkles", {0.5f, 0.6f},
                                                     {.sprites = {"star_gold", "sparkle"},
                                                      .count = 8,
                                                      .duration = 0.2f,
                                                      .lifetime = {0.5f, 0.9f},
                                                      .speed = {200, 380},
                                                      .size = {36, 56},
                                                      .coneAngle = 180});
    // With no gravity and low speeds the puffs spread slowly and do not fall, unlike the tinted
    // bits above.
    balloon->_incorrectParticles = BuildBurstParticles(root, "Puffs", {0.5f, 0.6f},
                                                       {.sprites = {"particle_cloud"},
                                                        .count = 5,
                                                        .duration = 0.2f,
                                                        .lifetime = {0.4f, 0.7f},
                                                        .speed = {80, 160},
                                                        .size = {40, 60},
                                                        .gravity = 0,
                                                        .coneAngle = 180});
    // A trigger reports contacts without pushing the plane. The circle is centred on the body and
    // is 144 px across, so it ends 3 px inside the body at the sides and 13 px inside at the top
    // and bottom.
    auto* collider = root->AddComponent<CircleCollider2D>();
    collider->setIsTrigger(true);
    collider->setRadius(72);
    collider->setOffset({0, 20});
    // Switched off last, once the parts and components are in place. Whoever takes a balloon has
    // to activate it.
    root->SetActive(false);
    return root;
}

// Builds the plane with its pointer following, collider and smoke trail, and returns its script
// for the manager.
Airplane_Airplane* BuildAirplane(GameObject* sky) {
    // Starts 2000 px left of the centre. The reference screen ends at 640 px, so even on a much
    // wider screen the plane begins out of sight.
    GameObject* go = Placed("Airplane", sky, {0.5f, 0.5f}, {-2000, 0}, kPlaneSize);
    // The emoji flies up and to the right: turned, it flies level towards the balloons.
    auto* picture = Picture("Plane", go, "Airplane_Plane", {0, 0}, {170, 170});
    // Only the picture child is turned. The root stays level, so the tilt that FollowPointer gives
    // the root adds to this angle and does not replace it.
    picture->transform()->setLocalEulerZ(-45);
    auto* plane = go->AddComponent<Airplane_Airplane>();
    auto* follow = go->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(go);
    // Looked up from the layer, which must therefore already be under the canvas.
    follow->_canvas = sky->GetComponentInParent<Canvas>();
    follow->_smooth = false;  // exactly under the finger
    follow->_snapOnEnable = false;
    follow->_maxRotation = 20;
    plane->_followPointer = follow;
    // A kinematic body is moved by code, not by gravity or hits. Trigger contacts need a body on
    // at least one side, and BuildBalloon adds none to the balloons.
    go->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->setIsTrigger(true);
    // 120 px across, so the circle stays inside the 130 px height of the plane's rect.
    collider->setRadius(60);
    plane->_collider = collider;
    plane->_movementAudioClip = "Airplane_Engine";
    // Built with a burst of no particles, since the trail is a steady stream set up by the lines
    // below.
    auto* trail = BuildBurstParticles(go, "Trail", {0.1f, 0.5f},
                                      {.sprites = {"particle_cloud"},
                                       .count = 0,
                                       .lifetime = {0.6f, 1.0f},
                                       .speed = {20, 60},
                                       .size = {24, 40},
                                       .gravity = 0,
                                       .coneAngle = 30});
    trail->main.looping = true;
    // With lifetimes of 0.6 to 1.0 s, ten puffs a second keep about six to ten of them in the air.
    trail->emission.rateOverTime = 10;
    trail->emission.bursts.clear();
    // In world space the puffs stay where they were let out. In local space they would move along
    // with the plane and leave no trail.
    trail->main.simulationSpace = SimulationSpace::World;
    trail->transform()->setLocalEulerZ(90);  // the puffs drift behind the plane
    plane->_particles = trail;
    plane->_outOfScreenPosX = 2000;
    // 260 px in from the left edge of the reference screen, which is at -640.
    plane->_inScreenStartPosX = -380;
    plane->_enterAnimationDuration = 1.4f;
    // Slows down as it arrives; the exit ease below does the reverse and speeds up as it leaves.
    plane->_enterAnimationEase = Ease::OutCubic;
    plane->_exitAnimationDuration = 1.2f;
    plane->_exitAnimationEase = Ease::InCubic;
    return plane;
}

// Sets up spawning on the sky layer, which also holds the balloons. The timing, the chances, the
// speed range in BuildBalloon and the two zones depend on one another, so change them together.
Airplane_BalloonGestor* BuildBalloons(GameObject* sky) {
    auto* gestor = sky->AddComponent<Airplane_BalloonGestor>();
    gestor->_balloonsHolder = sky;
    gestor->_balloonTemplate = {"Balloon", [](GameObject* parent) { return BuildBalloon(parent); }};
    for (int n = 1; n <= kPooledBalloons; ++n) {
        GameObject* balloon = BuildBalloon(sky);
        // Numbered from 1, so each pooled balloon can be found by its own name.
        balloon->setName("Balloon_" + std::to_string(n));
        gestor->_balloonPool.push_back(balloon->GetComponent<Airplane_Balloon>());
    }
    // Slow enough, and often enough right, that a right balloon is always in the sky during play: four
    // spawns at most between two right ones (12 s) against 14.7 s to cross the screen.
    gestor->_timeBetweenBalloonsRange = {2.0f, 3.0f};
    gestor->_probabilityOfCorrectBalloonPercentage = 45;
    // After three wrong balloons the fourth has to be right, which gives the four spawns counted
    // above: 4 * 3.0 s = 12 s. Raising this to 4 would make it 15 s, longer than a crossing.
    gestor->_maxConsecutiveIncorrectBalloons = 3;
    // Off the right edge, over the height below the panel and above the floor of the screen.
    gestor->_spawnZoneRect =
        RectTransform::Of(Placed("BalloonSpawnZone", sky, {1, 0.5f}, {110, -60}, {10, 360}));
    // White leaves a picture's own colours as they are, because a tint multiplies them.
    gestor->_defaultSpriteObjectiveColor =
        std::make_shared<Airplane_Color>(Airplane_Color{Color::White(), ""});
    // 120 px beyond the left edge is more than half a balloon's width of 75 px, so a balloon
    // centred here is out of view. From the spawn zone the way is 110 + 1280 + 120 = 1510 px,
    // which at the top speed of 103 takes the 14.7 s given above.
    gestor->_balloonKiller = Placed("BalloonKiller", sky, {0, 0.5f}, {-120, 0}, {10, 10});
    return gestor;
}

// Puts the clouds on a layer of their own, built before the balloons' layer so that they stay
// behind the game.
void BuildClouds(GameObject* canvas) {
    GameObject* layer = CreateStretchedUIObject("Clouds", canvas);
    auto* clouds = layer->AddComponent<Airplane_CloudSpawner>();
    clouds->_cloudsHolder = layer;
    clouds->_cloudTemplate = {
        "Cloud", [](GameObject* parent) {
            GameObject* cloud = CreateUIObjectAt("Cloud", parent, {0.5f, 0.5f}, {260, 170});
            auto* image = cloud->AddComponent<Image>();
            image->setSprite("particle_cloud");
            image->preserveAspect = true;
            image->raycastTarget = false;
            image->color = Color(1, 1, 1, 0.85f);
            return cloud;
        }};
    // At 35 px a second, 4 to 8 s between clouds leaves 140 to 280 px from one to the next.
    clouds->_timeBetweenCloudsRange = {4, 8};
    clouds->_cloudsSpeed = 35;
    clouds->_spawnZoneRect =
        RectTransform::Of(Placed("CloudSpawnZone", layer, {1, 0.5f}, {180, 60}, {10, 560}));
    // 45 s at 35 px a second is 1575 px, nearly the whole 1660 px from spawn zone to killer, so
    // the sky is already filled when the scene opens.
    clouds->_initialSpawnSimulatedTime = 45;
    // 200 px out is more than a cloud's half width of 130 px, so clouds do not vanish while still
    // in view.
    clouds->_cloudKiller = Placed("CloudKiller", layer, {0, 0.5f}, {-200, 0}, {10, 10});
}

// Builds the panel that shows what to catch, with its name and the points bar, and hands each part
// to the frame script.
Airplane_ObjectiveFrame* BuildObjectiveFrame(GameObject* canvas) {
    GameObject* go = Placed("ObjectiveFrame", canvas, {1, 1}, {-150, -150}, {240, 250});
    auto* panel = go->AddComponent<Image>();
    panel->setSprite("panel");
    panel->type = Image::Type::Sliced;
    panel->raycastTarget = false;
    auto* frame = go->AddComponent<Airplane_ObjectiveFrame>();
    auto* fade = go->AddComponent<CanvasGroupTweenAnimations>();
    fade->CanvasGroup = go->AddComponent<CanvasGroup>();
    fade->_showingEase = fade->_hidingEase = Ease::OutQuad;
    fade->ShowingDuration = fade->HidingDuration = 0.4f;
    frame->_canvasGroupTweenAnimations = fade;

    // The text, the picture and the balloon drawing lie on the same spot, one for each type of
    // objective.
    frame->_objectiveText = Label("ObjectiveText", go, {0, 30}, {200, 150}, 120);
    frame->_objectiveImage = Picture("ObjectiveImage", go, "", {0, 30}, {150, 150});
    GameObject* drawing = Placed("ObjectiveBalloon", go, {0.5f, 0.5f}, {0, 30}, {150, 200});
    RectTransform::Of(drawing)->setLocalScale({0.8f, 0.8f, 1});
    std::vector<Handle<Image>> tinted;
    BalloonDrawing(drawing, 0.8f, tinted, nullptr);
    frame->_objectiveBalloon = RectTransform::Of(drawing);
    // The front of the list is the body, by the order BalloonDrawing keeps.
    frame->_objectiveBalloonColorImage = tinted.front();

    frame->_nameText = Label("NameText", go, {0, -62}, {220, 44}, 34);
    auto* nameShow = frame->_nameText->gameObject()->AddComponent<ScaleTweenAnimations>();
    // Hidden means no width and no height; z stays 1 because the scale is flat.
    nameShow->HidingScale = {0, 0, 1};
    frame->_nameTextAnimations = nameShow;

    // The grey back has the same place and size as the green bar and is made first, so it shows
    // wherever the bar is not yet filled.
    Picture("PointsBarBack", go, "Airplane_Bar", {0, -100}, {200, 30}, Color::Hex(0xE0E0E0))->preserveAspect =
        false;
    auto* bar = Picture("PointsBar", go, "Airplane_Bar", {0, -100}, {200, 30}, Color::Hex(0x34C759));
    bar->preserveAspect = false;
    // A filled image shows only the part given by fillAmount. It starts at 0, so the bar is empty
    // until points come in.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0;
    frame->_pointsProgressImage = bar;
    frame->_fillTweenDuration = 0.6f;
    frame->_fillTweenEase = Ease::OutQuad;
    frame->_newObjectiveAppearAudioClip = "Airplane_NewObjective";
    // Hangs on the canvas and not on the panel, so moving the panel does not move the point it is
    // measured against.
    frame->_centerOfScreenReferenceRect =
        RectTransform::Of(Placed("CenterOfScreen", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    frame->_scaleAtCenter = 1.9f;
    frame->_timeAtCenter = 1.6f;
    frame->_toAndFromCenterDuration = 0.6f;
    frame->_toAndFromCenterEase = Ease::InOutQuad;
    frame->_objectiveRectScaleDuration = 0.5f;
    return frame;
}

// Builds the round button 260 px from the left edge and 96 px below the top, with its click sound,
// icon and fade.
Airplane_ChangeCategoryButton* BuildChangeCategoryButton(GameObject* canvas) {
    Button* button = PopupSkin::RoundButton("ChangeCategoryButton", canvas, "Airplane_Category_Colors",
                                            Color::Hex(0xFFB74D), {0, 1}, {260, -96}, 136);
    GameObject* go = button->gameObject();
    go->AddComponent<Quenzibo::OnClickSound>()->audioName = "click";
    auto* change = go->AddComponent<Airplane_ChangeCategoryButton>();
    change->_button = button;
    // RoundButton names the icon child after the button with "Icon" added, so renaming the button
    // means changing this text too.
    change->_icon = go->FindChild("ChangeCategoryButtonIcon")->GetComponent<Image>();
    auto* fade = go->AddComponent<CanvasGroupTweenAnimations>();
    fade->CanvasGroup = go->AddComponent<CanvasGroup>();
    fade->_interactable = true;
    // Hidden from the start without a fade, and switched off while hidden, so it stays out of the
    // way until it is shown.
    fade->_hideInstantlyOnAwake = true;
    fade->_disableOnHide = true;
    fade->_showingEase = fade->_hidingEase = Ease::OutQuad;
    fade->ShowingDuration = fade->HidingDuration = 0.3f;
    change->_canvasGroupTweenAnimations = fade;
    return change;
}

// Builds the menu as one centred row of buttons, in the order of the list, and returns the fade
// that shows and hides the whole of it. The number beside each category is the colour of its disc.
TweenAnimations* BuildCategoryMenu(
    GameObject* canvas,
    const std::vector<std::pair<Airplane_ObjectiveCategoryPtr, std::uint32_t>>& categories) {
    GameObject* menu = CreateStretchedUIObject("CategoryMenu", canvas);
    auto* dim = menu->AddComponent<Image>();
    dim->color = Color(0.16f, 0.35f, 0.6f, 0.55f);
    auto* fade = menu->AddComponent<CanvasGroupTweenAnimations>();
    fade->CanvasGroup = menu->AddComponent<CanvasGroup>();
    fade->_interactable = true;
    fade->_hideInstantlyOnAwake = true;
    fade->_disableOnHide = true;
    fade->_showingEase = fade->_hidingEase = Ease::OutQuad;
    fade->ShowingDuration = fade->HidingDuration = 0.35f;
    const float step = kCategoryButtonSize + 26;
    // Half the row lies left of the centre. For six categories the step is 196, so x runs from
    // -490 to 490 and the outer buttons end at 575, inside the 640 px half width. A single
    // category would sit at 0.
    float x = -step * static_cast<float>(categories.size() - 1) / 2;
    for (const auto& [category, disc] : categories) {
        // The category's name decides the object's name, the icon child and the sprite: "Animals"
        // needs a picture called "Airplane_Category_Animals". A new or renamed category must bring
        // its picture along.
        const std::string name = "Category_" + category->Name;
        Button* button = PopupSkin::RoundButton(name, menu, "Airplane_Category_" + category->Name,
                                                Color::Hex(disc), {0.5f, 0.5f}, {x, 0}, kCategoryButtonSize);
        button->gameObject()->AddComponent<Quenzibo::OnClickSound>()->audioName = "click";
        auto* pick = button->gameObject()->AddComponent<Airplane_CategoryButton>();
        pick->_button = button;
        pick->_icon = button->gameObject()->FindChild(name + "Icon")->GetComponent<Image>();
        // The button refers to the category object from the list, so a pick hands on that very
        // object.
        pick->_category = category;
        x += step;
    }
    return fade;
}

}  // namespace

// Builds the scene from back to front: sky, clouds, balloons and plane, panel, change button, and
// the menu last so that it covers the rest. The manager that BuildGameScene returns then gets its
// references and settings.
void BuildAirplaneScene() {
    auto [canvas, game] = BuildGameScene<Airplane_Manager>(Game::Airplane, Color::Hex(0x9FDBFF));
    auto* sky = CreateStretchedUIObject("SkyGradient", canvas)->AddComponent<Image>();
    sky->setSprite("sky");
    sky->raycastTarget = false;
    BuildClouds(canvas);
    GameObject* balloonsLayer = CreateStretchedUIObject("Sky", canvas);
    game->BalloonGestor = BuildBalloons(balloonsLayer);
    // Built after the pool on the same layer, so the plane is drawn over the pooled balloons.
    game->_airplane = BuildAirplane(balloonsLayer);
    game->_objectiveFrame = BuildObjectiveFrame(canvas);
    game->_changeCategoryButton = BuildChangeCategoryButton(canvas);

    // Kept in a variable because it is used twice, as the last menu entry and as the first
    // category played. Both must be the same object and not two equal ones.
    auto colors = ColorsCategory();
    // The order here is the order on the screen, from left to right.
    std::vector<std::pair<Airplane_ObjectiveCategoryPtr, std::uint32_t>> categories = {
        {Texts("Letters", {"A", "B", "C", "D", "E"}), 0xFF8A80},
        {Texts("Numbers", {"1", "2", "3", "4", "5"}), 0xFFD180},
        {Pictures("Animals", {"Dog", "Cat", "Lion", "Frog", "Pig", "Cow"}, false), 0xA5D6A7},
        {Pictures("Fruit", {"Apple", "Banana", "Grapes", "Strawberry", "OrangeFruit", "Pear"}, false),
         0xFFAB91},
        {Pictures("Shapes", {"Star", "Heart", "Circle", "Triangle", "Square"}, true), 0xB39DDB},
        {colors, 0x81D4FA},
    };
    game->_categorySelectionMenuTweenAnimations = BuildCategoryMenu(canvas, categories);
    game->_firstTutorialCategory = colors;
    game->_colors = Colors();
    game->PointsTarget = 3;

    // Created outside the canvas, as it only holds voice keys and draws nothing. The keys are
    // pieces of sentences, completed by the name of a colour or an objective.
    auto* locutions = GameObject::Create("Locutions")->AddComponent<Airplane_Locutions>();
    locutions->_flyThePlaneToCatchTheVoiceKey = "Airplane_FlyThePlaneToCatchThe";
    locutions->_onlyCatchTheVoiceKey = "Airplane_OnlyCatchThe";
    locutions->_withAVoiceKey = "Airplane_WithA";
    locutions->_balloonVoiceKey = "Airplane_Balloon";
    locutions->_thisBalloonIsVoiceKey = "Airplane_ThisBalloonIs";
    locutions->_thisBalloonHasAVoiceKey = "Airplane_ThisBalloonHasA";
    game->Locutions = locutions;
    game->_timeToSayColorWhenNeeded = 0.4f;
    game->_tapAirplaneTutorialVoiceKeys = {"Airplane_TouchThePlane", "Airplane_HoldThePlane"};
    // The demonstration comes back every ninety seconds and after three wrong balloons in a row.
    game->_timeWithoutInteractionToRemindTutorial = 90;
    game->_incorrectInputsToRemindTutorial = 3;
}

}  // namespace Tumblewick::Games::Airplane
