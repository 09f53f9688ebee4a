/*
 * Builds the start-up picture in code: a camera with a plain background, a scaled canvas with a
 * few sprites, and the controller that moves the app on. Only the chick in the middle is animated,
 * by an endless tween that needs no further calls. The controller's Start() runs the waiting and
 * opens the menu.
 */
#include "shell/startup/SystemsLoaderScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/startup/SystemsLoaderSceneManager.hpp"

namespace Tumblewick {
namespace {
using engine::GameObject;
using engine::Vec2;

// Places a square box centred on one anchor point, sized in reference units. The object takes the
// sprite's name, so the two balloons share one and cannot be told apart by it.
engine::Image* Picture(GameObject* canvas, const char* sprite, Vec2 anchor, float size) {
    GameObject* go = engine::CreateUIObject(sprite, canvas, {size, size});
    engine::RectTransform::Of(go)->setAnchors(anchor, anchor);
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite(sprite);
    image->preserveAspect = true;
    return image;
}
}  // namespace

void BuildSystemsLoaderScene() {
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        engine::Color::Hex(0xFFF1C1);
    GameObject* canvas = engine::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Weighs width and height equally. At 1280 x 720 both ratios are 2/3, so the chick's 420 units
    // become 280 pixels.
    scaler->matchWidthOrHeight = 0.5f;

    // A chick that gently breathes while the services wake up.
    auto* bob = Picture(canvas, "cover_chick", {0.5f, 0.5f}, 420)
                    ->gameObject()
                    ->AddComponent<engine::TweenAnimation>();
    // Grows the chick to 1.08 of its size, from 420 to about 454 units.
    bob->animation = [](GameObject* g, float d) { return engine::DOScale(g->transform(), 1.08f, d); };
    bob->duration = 0.7f;
    bob->ease = engine::Ease::InOutSine;
    // -1 repeats without end. With Yoyo each second pass runs backwards, so a full breath takes 2
    // * 0.7 = 1.4 s and never jumps.
    bob->loops = -1;
    bob->loopType = engine::LoopType::Yoyo;
    Picture(canvas, "cover_balloon", {0.2f, 0.7f}, 220);
    Picture(canvas, "cover_star", {0.8f, 0.74f}, 180);
    Picture(canvas, "cover_sun", {0.16f, 0.22f}, 200);
    Picture(canvas, "cover_balloon", {0.86f, 0.26f}, 200);

    GameObject::Create("SystemsLoaderSceneManager")->AddComponent<SystemsLoaderSceneManager>();
}

}  // namespace Tumblewick
