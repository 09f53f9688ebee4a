/*
 * Creates a camera object and a separate canvas object, and returns the canvas so that the caller
 * can put its UI under it.
 */
#include "engine/ui/SceneCanvas.hpp"

#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

GameObject* CreateSceneCanvas(const std::string& canvasName, Color background, Vec2 reference) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = background;
    // With no parent the canvas is a root, so its rectangle is driven by the Canvas and the
    // default size does not matter.
    GameObject* canvas = CreateUIObject(canvasName, nullptr);
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = 1;
    return canvas;
}

}  // namespace engine
