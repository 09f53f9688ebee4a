/*
 * Builds the transitioner from a table of looks: each entry becomes an inactive cover under one
 * shared canvas, with a touch-catching background, bobbing pictures and a pair of slide tweens.
 * The slides are made without a target, since the canvas size is needed for it; the transitioner's
 * Start supplies it later through Fit. The bobs run on their own, while the slides wait for the
 * cover's show and hide calls.
 */
#include "shell/transitions/SceneTransitionerTemplate.hpp"

#include <string>
#include <vector>

#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick {
namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// One square picture on a cover. The anchor is a fraction of the cover's width and height, so
// (0.14, 0.72) keeps its relative place on any screen shape, while size is in canvas units.
struct Decoration {
    const char* sprite;
    Vec2 anchor;
    float size;
};
struct CoverLook {
    const char* name;
    Color background;
    Vec2 direction;
    const char* centre;
    std::vector<Decoration> decorations;
};

// Big pictures on pale, bright backgrounds: each cover is a little scene of its own.
const std::vector<CoverLook>& Looks() {
    // The first entry has a special role: its cover is the one used at start-up, while later
    // transitions draw from the whole list.
    static const std::vector<CoverLook> looks = {
        {"CoverBalloons",
         Color::Hex(0xFFF1C1),
         {0, -1},
         "cover_chick",
         {{"cover_balloon", {0.14f, 0.72f}, 260},
          {"cover_star", {0.84f, 0.78f}, 200},
          {"cover_balloon", {0.88f, 0.25f}, 220},
          {"cover_sun", {0.16f, 0.22f}, 200}}},
        {"CoverClouds",
         Color::Hex(0xD4EEFF),
         {1, 0},
         "cover_whale",
         {{"particle_cloud", {0.18f, 0.78f}, 280},
          {"cover_rainbow", {0.82f, 0.74f}, 260},
          {"particle_cloud", {0.8f, 0.2f}, 220},
          {"cover_balloon", {0.15f, 0.24f}, 200}}},
        {"CoverFlowers",
         Color::Hex(0xFFE0EC),
         {-1, 0},
         "cover_bear",
         {{"cover_flower", {0.15f, 0.76f}, 240},
          {"cover_butterfly", {0.85f, 0.72f}, 230},
          {"cover_flower", {0.86f, 0.22f}, 200},
          {"particle_flower", {0.14f, 0.24f}, 220}}},
        {"CoverStars",
         Color::Hex(0xEADFFF),
         {0, 1},
         "cover_moon",
         {{"cover_star", {0.16f, 0.74f}, 240},
          {"cover_star", {0.84f, 0.8f}, 180},
          {"particle_cloud", {0.82f, 0.24f}, 240},
          {"cover_star", {0.18f, 0.2f}, 200}}},
    };
    return looks;
}

GameObject* Picture(const std::string& name, GameObject* parent, const char* sprite, Vec2 anchor,
                    float size) {
    GameObject* go = engine::CreateUIObject(name, parent, {size, size});
    RectTransform::Of(go)->setAnchors(anchor, anchor);
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return go;
}

// A gentle, endless bob: the pictures breathe while the cover is up.
void Bob(GameObject* go, float scale, float seconds) {
    auto* bob = go->AddComponent<engine::TweenAnimation>();
    bob->animation = [scale](GameObject* g, float d) { return engine::DOScale(g->transform(), scale, d); };
    bob->duration = seconds;
    bob->ease = engine::Ease::InOutSine;
    bob->loops = -1;
    // Each loop runs one way only, so a full swell and return takes twice the duration: 1.4
    // seconds for the centre picture's 0.7.
    bob->loopType = engine::LoopType::Yoyo;
}

engine::TweenAnimation* Slide(GameObject* cover, bool comingIn) {
    auto* slide = cover->AddComponent<engine::TweenAnimation>();
    // The target argument is the end value set by SceneTransitionAnimation::Fit; only its x and y
    // are used.
    slide->animationTo = [](GameObject* g, engine::Vec3 to, float d) {
        return engine::DOAnchorPos(RectTransform::Of(g), Vec2(to), d);
    };
    slide->duration = 0.6f;
    slide->ease = comingIn ? engine::Ease::OutCubic : engine::Ease::InCubic;
    slide->isFrom = comingIn;  // comes in from the side, goes out to it
    // Both slides sit on the same object and move the same position, so neither may start by
    // itself; the cover restarts or completes the one it needs.
    slide->autoPlay = false;
    return slide;
}

SceneTransitionAnimation* BuildCover(const CoverLook& look, GameObject* canvas) {
    GameObject* cover = engine::CreateUIObject(look.name, canvas);
    RectTransform::Of(cover)->Stretch();
    // The cover takes every touch while it is up.
    cover->AddComponent<engine::Image>()->color = look.background;
    int i = 0;
    for (const Decoration& d : look.decorations) {
        GameObject* pic =
            Picture(std::string(d.sprite) + "_" + std::to_string(i), cover, d.sprite, d.anchor, d.size);
        // The index gives repeated sprites distinct names and keeps the bobs out of step: four
        // pictures take 0.9, 1.05, 1.2 and 1.35 seconds.
        Bob(pic, 1.1f, 0.9f + 0.15f * i++);
    }
    // Created before the centre picture so that it lies behind it. At full swell that picture
    // measures 380 * 1.08, about 410, and still fits within the 520 of the blob.
    GameObject* blob = Picture("Blob", cover, "cover_blob", {0.5f, 0.5f}, 520);
    blob->GetComponent<engine::Image>()->color = Color(1, 1, 1, 0.6f);
    Bob(Picture("Friend", cover, look.centre, {0.5f, 0.5f}, 380), 1.08f, 0.7f);

    auto* animation = cover->AddComponent<SceneTransitionAnimation>();
    animation->_direction = look.direction;
    animation->_showTweenComponents = {Slide(cover, true)};
    animation->_hideTweenComponents = {Slide(cover, false)};
    // Begin switches a cover on when its turn comes; until then it must neither fill the screen
    // nor answer the loader's notices.
    cover->SetActive(false);
    return animation;
}
}  // namespace

SceneTransitioner* BuildSceneTransitioner(GameObject* root) {
    GameObject* canvas = engine::CreateUIObject("TransitionCanvas", root);
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->sortingOrder = engine::DrawingOrder::kTransitionCover;
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;

    auto* transitioner = root->AddComponent<SceneTransitioner>();
    // Start reads this rectangle to fit the covers, so it has to be set before Start runs; without
    // it the slides get no target.
    transitioner->_canvasRect = RectTransform::Of(canvas);
    for (const CoverLook& look : Looks()) transitioner->_transitions.emplace_back(BuildCover(look, canvas));
    return transitioner;
}

}  // namespace Tumblewick
