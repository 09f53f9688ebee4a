// The root of a tree of UI graphics. A root canvas in screen-space mode keeps its RectTransform the size
// of the screen (in pixels, divided by its scale factor), so screen-space canvas coordinates are screen
// pixels with the origin bottom-left; in camera mode it fills the camera's view; in world mode it is
// placed like any object. Canvases draw and take pointer hits by sorting order, then hierarchy order.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Camera.hpp"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // A nested canvas sorts on its own (by its sortingOrder) instead of drawing inside its parent.
    bool overrideSorting = false;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    float scaleFactor() const { return scaleFactor_; }
    // Used when no CanvasScaler is enabled on the canvas.
    void setScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas this one draws within: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas() const;
    // The camera mapping the canvas to the screen; nullptr when it is drawn straight in screen pixels.
    Camera* eventCamera() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // Canvases that sort themselves (roots and overriding nested ones), bottom first.
    static std::vector<Canvas*> SortedCanvases();
    // The enabled graphics this sorting canvas draws, bottom first (hierarchy order; canvases nested
    // with overrideSorting draw on their own).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    void Awake() override;

  private:
    friend class RectTransform;
    // Keeps a root canvas's RectTransform on the screen or camera; RectTransform calls it on each read.
    void DriveRootRect();
    float scaleFactor_ = 1;
    float ownScaleFactor_ = 1;
};

}  // namespace engine
