/*
 * Builds the loading scene entirely in code: a canvas, a sky picture stretched over it and three
 * hopping dots. The dots share one animator controller and differ only in place, colour and
 * starting point.
 */
#include "services/scenes/LoadingSceneBuilder.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "services/popups/PopupLook.hpp"

namespace Quenzibo {
using namespace PopupLook;

void BuildLoadingScene() {
    auto* canvas = engine::CreateSceneCanvas("LoadingCanvas", engine::Color::Hex(0xE1F5FE), kReference);
    canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* sky = engine::CreateUIObject("Sky", canvas);
    Stretch(sky, {0, 0}, {1, 1});
    sky->AddComponent<engine::Image>()->setSprite("sky");

    // One controller is enough, because each dot has its own Animator to play it.
    auto hop = std::make_shared<engine::AnimatorController>();
    hop->AddState("Hop", 0.9f, true).motion = engine::ProceduralMotion::Bounce(60);
    const engine::Color colours[] = {kBerry, kSun, kGrass};
    for (int i = 0; i < 3; ++i) {
        auto* dot = engine::CreateUIObject("Dot" + std::to_string(i), canvas);
        // The dots land at x = -170, 0 and 170, so the row is centred; at 120 wide they leave gaps
        // of 50.
        Place(dot, {-170.0f + i * 170, -20}, {120, 120});
        auto* picture = dot->AddComponent<engine::Image>();
        picture->setSprite("loading_dot");
        picture->color = colours[i];
        auto* animator = dot->AddComponent<engine::Animator>();
        animator->setController(hop);
        // Starts the dots at 0, 1/6 and 1/3; with equal starts they would hop in step.
        animator->Play("Hop", i / 6.0f);  // one after another
    }
}

}  // namespace Quenzibo
