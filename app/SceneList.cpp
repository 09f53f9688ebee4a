#include "app/SceneList.hpp"

#include "app/AppTemplates.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/scenes/LoadingSceneBuilder.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "services/scenes/SplashSceneBuilder.hpp"
#include "shell/menu/PlaceholderMenuScene.hpp"
#include "shell/startup/SystemsLoaderScene.hpp"

namespace Tumblewick::App {
namespace {
using namespace engine;

GameObject* Place(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent, size);
    RectTransform::Of(go)->setAnchors(anchor, anchor);
    return go;
}

// The loop's own scene until the real ones take its place: a big emoji button that bounces and
// clicks when tapped, a few pictures and a greeting.
void BuildPlayground() {
    AddAppServicesInstancer();
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Hex(0xFFF4E0);
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;

    const char* pictures[] = {"ball_red", "star_gold", "heart_pink", "triangle_green"};
    for (int i = 0; i < 4; ++i)
        Place(pictures[i], canvas, {0.15f + 0.7f * i / 3, 0.18f}, {120, 120})
            ->AddComponent<Image>()
            ->setSprite(pictures[i]);

    GameObject* button = Place("PlayButton", canvas, {0.5f, 0.55f}, {260, 260});
    button->AddComponent<Image>()->setSprite("dog");
    auto* source = button->AddComponent<AudioSource>();
    source->setClip(Resources::Load<AudioClip>("Sounds/click"));
    Handle<GameObject> target = button;
    button->AddComponent<Button>()->onClick.Add([target] {
        if (!target) return;
        target->GetComponent<AudioSource>()->Play();
        DOKill(target->transform(), true);
        DOPunchScale(target->transform(), {0.25f, 0.25f, 0}, 0.4f);
    });

    auto* label = Place("Greeting", canvas, {0.5f, 0.88f}, {900, 110})->AddComponent<Text>();
    label->text = "Привет! Hello! ¡Hola! 🎈";
    label->fontSize = 72;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::Hex(0x5B3CC4);
}
}  // namespace

// The splash first; at index 1 the start-up scene, which opens the menu; "LoadingScene" for every load
// through the scene loader; the playground stays reachable by name.
std::vector<SceneEntry> BuildList() {
    return {
        {"Splash", Quenzibo::BuildSplashScene},
        {Tumblewick::kSystemsLoaderSceneName,
         [] {
             AddAppServicesInstancer();
             BuildSystemsLoaderScene();
         }},
        {Quenzibo::SceneLoader::LOADING_SCENE_NAME,
         [] {
             AddAppServicesInstancer();
             Quenzibo::BuildLoadingScene();
         }},
        {Menu::kMainMenuSceneName,
         [] {
             AddAppServicesInstancer();
             Menu::BuildPlaceholderMenuScene();
         }},
        {"Playground", BuildPlayground},
    };
}

}  // namespace Tumblewick::App
