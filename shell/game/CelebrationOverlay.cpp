/*
 * Builds the celebration in code: a canvas that holds the background, the balloons, two particle
 * systems, the cheering text and the hint hand, with the parts stored in fields of the
 * CelebrationManager placed on the same canvas. Small helpers make the pieces and set nothing in
 * motion; the manager plays, shows and hides them later. Balloons are not built up front: the
 * manager gets a template that makes one on request. Creation order matters, because later
 * children of the canvas lie over earlier ones.
 */
#include "shell/game/CelebrationOverlay.hpp"

#include "engine/core/Resources.hpp"
#include "engine/fx/Curve.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIParticleRenderer.hpp"
#include "shell/fx/Pictures.hpp"
#include "shell/fx/TutorialHandTemplate.hpp"
#include "shell/game/Balloon.hpp"

namespace Tumblewick::Games {
namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr float kReferenceHeight = 1080;

// Both anchors share one point, so the object keeps its size and `position` is measured from that
// point of the parent: anchor {0.5, 1} with {0, 260} lies 260 units above the middle of the top
// edge.
GameObject* Placed(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position,
                   Vec2 size = {0, 0}) {
    GameObject* go = engine::CreateUIObject(name, parent, size);
    auto* rect = RectTransform::Of(go);
    rect->setAnchors(anchor, anchor);
    rect->setAnchoredPosition(position);
    return go;
}

engine::Image* Picture(const std::string& name, GameObject* parent, const char* sprite, Vec2 position,
                       Vec2 size, Color color = Color::White()) {
    auto* image = Placed(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<engine::Image>();
    if (sprite) image->setSprite(sprite);
    image->color = color;
    return image;
}

// A bright rainbow that each particle picks one colour from.
engine::MinMaxGradient Rainbow() {
    engine::Gradient g({{Color::Hex(0xFF5A5F), 0},
                        {Color::Hex(0xFFB400), 0.2f},
                        {Color::Hex(0x7FD13B), 0.4f},
                        {Color::Hex(0x00A6ED), 0.6f},
                        {Color::Hex(0xA463F2), 0.8f},
                        {Color::Hex(0xFF7EB9), 1}},
                       {});
    return engine::MinMaxGradient(g, engine::MinMaxGradient::Mode::RandomColor);
}

engine::ParticleSystem* Emitter(GameObject* go, std::vector<std::string> sprites) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // With playOnAwake off, a system stays quiet until something plays it; otherwise a new balloon
    // would burst as soon as it appeared.
    ps->main.playOnAwake = false;
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.sprites = Pictures::Get(sprites);
    go->AddComponent<engine::UIParticleRenderer>();
    return ps;
}

engine::ParticleSystem* Confetti(GameObject* canvas) {
    // Turned upside down: the emitter's "up" rains down from the top edge.
    GameObject* go = Placed("Confetti", canvas, {0.5f, 1}, {0, 40});
    go->transform()->setLocalEulerZ(180);
    auto* ps = Emitter(go, {"confetti_piece", "confetti_heart", "confetti_star"});
    ps->main.startLifetime = {3, 4.5f};
    ps->main.startSpeed = {120, 320};
    ps->main.startSize = {22, 40};
    ps->main.startRotation = {0, 360};
    ps->main.startColor = Rainbow();
    ps->main.gravityModifier = 20;
    // At 70 pieces a second, each living 3 to 4.5 s, some 210 to 315 are in the air at once.
    // Looping is not switched off, unlike in the bursts below, so the rain goes on until it is
    // stopped.
    ps->emission.rateOverTime = 70;
    ps->shape.shapeType = engine::ParticleShape::Box;
    ps->shape.boxSize = {2200, 10};
    return ps;
}

engine::ParticleSystem* Stars(GameObject* canvas) {
    auto* ps =
        Emitter(Placed("Stars", canvas, {0.5f, 0.5f}, {0, 120}), {"star_gold", "cover_star", "heart_pink"});
    ps->main.looping = false;
    ps->main.duration = 1;
    ps->main.startLifetime = {1, 1.6f};
    ps->main.startSpeed = {450, 950};
    ps->main.startSize = {60, 120};
    ps->main.startRotation = {-30, 30};
    ps->main.gravityModifier = 30;
    ps->emission.rateOverTime = 0;
    // 28 stars at once and 16 more at 0.35 s, inside the one-second run; with lives of up to 1.6 s
    // the last is gone by 1.95 s.
    ps->emission.bursts = {{0, 28}, {0.35f, 16}};
    ps->shape.shapeType = engine::ParticleShape::Circle;
    ps->shape.radius = 60;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::Curve::Linear(1, 0.3f);
    return ps;
}

// A popping burst: a quick ring of bits in the balloon's colour, or a few sparkles.
engine::ParticleSystem* PopBurst(const std::string& name, GameObject* balloon,
                                 std::vector<std::string> sprites, int count, float size) {
    auto* ps = Emitter(Placed(name, balloon, {0.5f, 0.5f}, {0, 20}), std::move(sprites));
    ps->main.looping = false;
    ps->main.duration = 0.2f;
    // Bits are gone 0.9 s after the pop, before the 1.5 s at which the popped balloon leaves, so
    // none is cut off.
    ps->main.startLifetime = {0.5f, 0.9f};
    ps->main.startSpeed = {250, 520};
    ps->main.startSize = {size * 0.6f, size};
    ps->main.startRotation = {0, 360};
    ps->main.gravityModifier = 25;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, count}};
    ps->shape.shapeType = engine::ParticleShape::Circle;
    ps->shape.radius = 30;
    return ps;
}

GameObject* BuildBalloon(GameObject* parent, engine::Handle<CelebrationManager> manager) {
    GameObject* root = engine::CreateUIObject("Balloon", parent, {170, 300});
    auto* balloon = root->AddComponent<Balloon>();
    balloon->_minVerticalSpeed = 260;
    balloon->_maxVerticalSpeed = 360;
    balloon->_maxHorizontalSpeed = 45;
    balloon->_colors = {Color::Hex(0xFF5A5F), Color::Hex(0xFFB400), Color::Hex(0x00A6ED),
                        Color::Hex(0x7FD13B), Color::Hex(0xFF8C42), Color::Hex(0xA463F2),
                        Color::Hex(0xFF7EB9)};
    balloon->_balloonPopAudioName = "pop";
    // The string hangs under the balloon; the knot and the body wear the colour; a shine sits on top.
    auto* string = Picture("String", root, nullptr, {0, -110}, {5, 110}, Color::Hex(0x9E9E9E));
    auto* body = Picture("Body", root, "balloon_body", {0, 35}, {170, 210});
    auto* knot = Picture("Knot", root, "balloon_knot", {0, -76}, {34, 26});
    auto* shine = Picture("Shine", root, "balloon_shine", {-40, 80}, {34, 52}, Color(1, 1, 1, 0.55f));
    knot->transform()->setLocalEulerZ(180);
    // Taps count on the body alone; the other parts let touches through to whatever lies behind
    // them.
    string->raycastTarget = shine->raycastTarget = knot->raycastTarget = false;
    // The body must come first: the tests take the first coloured picture as the one that is
    // tapped and measured.
    balloon->_coloredImages = {body, knot};
    balloon->_nonColoredImages = {string, shine};
    balloon->_coloredParticles = PopBurst("PopBits", root, {"confetti_piece", "confetti_heart"}, 18, 34);
    balloon->_nonColoredParticles = PopBurst("PopSparkles", root, {"star_gold"}, 7, 46);
    balloon->SetCelebrationManager(manager.get());
    return root;
}

// Paths that fail to load are skipped, so the result can be shorter than the list, or empty.
std::vector<std::shared_ptr<engine::AudioClip>> Clips(std::initializer_list<const char*> paths) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const char* path : paths)
        if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) clips.push_back(std::move(clip));
    return clips;
}
}  // namespace

CelebrationManager* BuildCelebrationOverlay() {
    GameObject* canvas = engine::CreateUIObject("CelebrationCanvas", nullptr);
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->sortingOrder = engine::DrawingOrder::kCelebration;
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Height rules the scale, so the width follows the screen's shape: 1440 units at 4:3, 1920 at
    // 16:9.
    scaler->referenceResolution = {1920, kReferenceHeight};
    scaler->matchWidthOrHeight = 1;  // the canvas is always the reference height tall
    auto* manager = canvas->AddComponent<CelebrationManager>();
    manager->_canvas = c;
    manager->_canvasScaler = scaler;

    GameObject* blocker = engine::CreateUIObject("Blocker", canvas);
    RectTransform::Of(blocker)->Stretch();
    manager->_bgBlocker = blocker->AddComponent<engine::Image>();
    manager->_bgBlocker->color = Color::Hex(0x6C4BD8);  // a violet dim keeps the game bright beneath

    manager->_balloonsHolder = Placed("Balloons", canvas, {0.5f, 0.5f}, {0, 0});
    // Markers stand 260 units beyond three edges. A balloon reaches 165 below its centre and 85 to
    // each side, so it is out of sight before its centre meets one. The bottom has none, since
    // balloons start below the screen.
    manager->_balloonKillerTop = Placed("BalloonKillerTop", canvas, {0.5f, 1}, {0, 260});
    manager->_balloonKillerLeft = Placed("BalloonKillerLeft", canvas, {0, 0.5f}, {-260, 0});
    manager->_balloonKillerRight = Placed("BalloonKillerRight", canvas, {1, 0.5f}, {260, 0});
    // The template outlives this function and may be called much later, so it holds a handle,
    // which can tell that the manager is gone, not a bare pointer.
    engine::Handle<CelebrationManager> self = manager;
    manager->_balloonTemplate = {"Balloon",
                                 [self](GameObject* parent) { return BuildBalloon(parent, self); }};
    manager->_balloonsGridSize = {4, 3};

    manager->_confettiParticles = Confetti(canvas);
    manager->_starParticles = Stars(canvas);

    GameObject* text = Placed("CelebrationText", canvas, {0.5f, 0.5f}, {0, 250}, {1500, 240});
    auto* label = text->AddComponent<engine::Text>();
    label->fontSize = 150;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Color::Hex(0xFF4F9A);
    // The text lies over the balloons and would otherwise catch taps meant for them.
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 60;
    label->resizeTextMaxSize = 150;
    manager->_celebrationTextSetText = text->AddComponent<Quenzibo::SetText>();
    manager->_celebrationTextCanvasGroup = text->AddComponent<engine::CanvasGroup>();
    auto* pop = text->AddComponent<engine::TweenAnimation>();
    // With isFrom the 0 given here is the starting scale, and the tween runs to the scale the text
    // already has, 1.
    pop->animation = [](GameObject* g, float d) { return engine::DOScale(g->transform(), 0.0f, d); };
    pop->isFrom = true;  // bounces in from nothing
    pop->duration = 0.6f;
    pop->ease = engine::Ease::OutBack;
    pop->autoPlay = false;
    manager->_celebrationTextAnimator = pop;
    manager->_celebrationTextTimeOnScreen = 1.6f;
    manager->_celebrationTextKeys = {"CELEBRATION_AMAZING", "CELEBRATION_WELL_DONE", "CELEBRATION_HOORAY",
                                     "CELEBRATION_SUPER", "CELEBRATION_YOU_DID_IT"};
    text->SetActive(false);

    manager->_startPartyAudioClips = Clips({"Sounds/party", "Sounds/cheer"});
    manager->_winJingleAudioClips = Clips({"Sounds/jingle", "Sounds/success"});
    manager->_tutorialHand = BuildTutorialHand(canvas);
    manager->_tapForMoreFunVoiceKey = "TapForMoreFun";
    return manager;
}

}  // namespace Tumblewick::Games
