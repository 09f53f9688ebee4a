/*
 * Builds the splash screen in code: a canvas holding a sky, a badge and a coloured name. The badge
 * object carries the sound source, the Splash_Plimsy component and the animator. The animator's
 * event reaches the splash component, which plays the source if audio is on, and the same
 * component takes its waiting time from that source's clip.
 */
#include "services/scenes/SplashSceneBuilder.hpp"

#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "engine/ui/Text.hpp"
#include "services/popups/PopupLook.hpp"
#include "services/scenes/Splash_Plimsy.hpp"

namespace Quenzibo {
using namespace PopupLook;

namespace {
// The badge pops in, says its jingle at once and then breathes until the next scene takes over.
std::shared_ptr<engine::AnimatorController> BadgeMotion() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The event name must match the string compared in BuildSplashScene. It sits on Hello, which
    // no transition leads back to, so Breathe can repeat without starting the jingle again.
    controller->AddState("Hello", 1.2f).AddEvent(0.02f, "PlaySound").motion =
        engine::ProceduralMotion::Bounce(40, 2);
    controller->AddState("Breathe", 1.6f, true).motion = engine::ProceduralMotion::Pulse(0.04f);
    controller->AddTransition("Hello", "Breathe").ExitTime(1);
    return controller;
}
}  // namespace

void BuildSplashScene() {
    auto* canvas = engine::CreateSceneCanvas("SplashCanvas", engine::Color::Hex(0xFFF3E0), kReference);
    canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* sky = engine::CreateUIObject("Sky", canvas);
    Stretch(sky, {0, 0}, {1, 1});
    sky->AddComponent<engine::Image>()->setSprite("splash_sky");

    auto* badge = engine::CreateUIObject("Badge", canvas);
    Place(badge, {0, 80}, {340, 340});
    badge->AddComponent<engine::Image>()->setSprite("splash_badge");
    Label(badge, "Teddy", {0, 0}, {230, 230}, "", 200, engine::Color::White(), "🧸");
    auto* name = Label(canvas, "Name", {0, -200}, {900, 160}, "", 150, kInk,
                       "<color=#EC407A>P</color><color=#FFA726>l</color><color=#66BB6A>i</color>"
                       "<color=#29B6F6>m</color><color=#AB47BC>s</color><color=#FFCA28>y</color>");
    // Zero scale hides the name through the 0.3 s delay; the 0.6 s tween then brings it to full
    // size at 0.9 s, with OutBack overshooting 1 before it settles.
    name->transform()->setLocalScale({0, 0, 1});
    engine::DOScale(name->transform(), 1, 0.6f)->SetDelay(0.3f)->SetEase(engine::Ease::OutBack);

    auto* jingle = badge->AddComponent<engine::AudioSource>();
    // Playing on awake would bypass the audio setting, which PlaySoundFromAnimation checks.
    jingle->setPlayOnAwake(false);
    jingle->setClip(engine::Resources::Load<engine::AudioClip>("Sounds/jingle"));
    // sceneIndexToGo keeps its default of 1, so the scene to enter must be second in the build
    // list.
    auto* splash = badge->AddComponent<Splash_Plimsy>();
    splash->audioSource = jingle;
    auto* motion = badge->AddComponent<engine::Animator>();
    motion->setController(BadgeMotion());
    motion->onEvent.Add(splash, [splash](const std::string& event) {
        if (event == "PlaySound") splash->PlaySoundFromAnimation();
    });
}

}  // namespace Quenzibo
