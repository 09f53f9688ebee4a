/*
 * Works out how canvases nest, which camera maps them, how large a root is and in what order they
 * draw. Nesting is found by walking up the parents, counting enabled canvases only. SortedCanvases
 * picks the canvases that draw on their own and GraphicsInDrawOrder lists what one of them draws;
 * both must agree on where a nested canvas splits off, or graphics would be drawn twice or not at
 * all. DriveRootRect writes the root's transform and scale factor from the screen or camera.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Where an object carries several canvases the first enabled one counts; null means none is
// enabled.
Canvas* EnabledCanvasOn(const GameObject* go) {
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}

struct Sorted {
    Canvas* canvas;
    int rank;  // camera and world canvases below screen-overlay ones
    int order;
    int walk;  // hierarchy order: later ones on top when the sorting orders tie
};

void Collect(GameObject* go, bool insideCanvas, std::vector<Sorted>& out) {
    if (!go->activeInHierarchy()) return;
    bool hasCanvasComponent = go->GetComponent<Canvas>() != nullptr;
    Canvas* canvas = EnabledCanvasOn(go);
    if (hasCanvasComponent && !canvas) return;  // a switched-off canvas hides its subtree
    if (canvas && (!insideCanvas || canvas->overrideSorting)) {
        Canvas* root = canvas->rootCanvas();
        // A root in camera mode without a camera has no eventCamera and maps straight to screen
        // pixels, so it ranks with the overlays.
        int rank = root->renderMode == RenderMode::ScreenSpaceOverlay || !root->eventCamera() ? 1 : 0;
        // The list is shared by the whole walk, so its size numbers the canvases in visiting order
        // across scenes.
        out.push_back({canvas, rank, canvas->sortingOrder, static_cast<int>(out.size())});
    }
    for (auto& child : go->children()) Collect(child.get(), insideCanvas || canvas, out);
}

void Gather(GameObject* go, const GameObject* self, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    // The starting object is exempt, or an overriding canvas would stop at itself and draw
    // nothing.
    if (go != self && go->GetComponent<Canvas>()) {
        Canvas* nested = EnabledCanvasOn(go);
        if (!nested || nested->overrideSorting) return;
    }
    // An object's own graphics go in before its children's, so children are drawn on top.
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (auto& child : go->children()) Gather(child.get(), self, out);
}

}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    Gather(gameObject(), gameObject(), out);
    return out;
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

void Canvas::setScaleFactor(float factor) {
    // Zero, negative and NaN factors become 1, because the factor later divides the screen size.
    // scaleFactor() shows the new value only once DriveRootRect has run.
    ownScaleFactor_ = factor > 0 ? factor : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (EnabledCanvasOn(g)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // There is no early exit: each enabled canvas further up replaces the one before, so the
    // topmost wins.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g)) root = c;
    return root;
}

Canvas* Canvas::sortingCanvas() const {
    // Starts at this object and climbs past nested canvases that do not override sorting.
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g); c && (c->overrideSorting || c->isRootCanvas())) return c;
    return const_cast<Canvas*>(this);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    Camera* cam = eventCamera();
    return cam ? Vec2(cam->ScreenToWorldPoint(screen)) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    Camera* cam = eventCamera();
    return cam ? Vec2(cam->WorldToScreenPoint(world)) : world;
}

void Canvas::DriveRootRect() {
    static bool driving = false;  // the writes below read transforms again
    if (driving || !enabled() || !gameObject()->activeInHierarchy() || !isRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) return;
    auto* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    driving = true;
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screen) : ownScaleFactor_;
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    // An orthographicSize of 5 on a screen 600 pixels high gives 10 / 600, about 0.0167 units.
    float unit = cam ? 2 * cam->orthographicSize / screen.y : 1.0f;  // world units per screen pixel
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0.5f, 0.5f});
    // With both anchors at one point the size delta is the size itself. A 1600 by 1200 screen at
    // factor 2 gives 800 by 600, which the scale below brings back to full size.
    rt->setSizeDelta(screen / scaleFactor_);
    Vec3 centre =
        cam ? cam->transform()->position() + Vec3{0, 0, planeDistance} : Vec3{screen.x / 2, screen.y / 2};
    rt->setPosition(centre);
    rt->setEulerZ(cam ? cam->transform()->eulerZ() : 0.0f);
    Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3::One();
    float s = unit * scaleFactor_;
    // Dividing by the parent's scale cancels it: s of 1 under a parent scaled by 2 gives a local
    // 0.5. A zero parent scale cannot be cancelled, so s is then used as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    rt->setLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1});
    driving = false;
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Sorted> found;
    for (Scene* scene : World::Get().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Collect(root, false, found);
    std::stable_sort(found.begin(), found.end(), [](const Sorted& a, const Sorted& b) {
        // Rank comes first, so a camera canvas of order 50 still lies below an overlay of order 0.
        return std::tie(a.rank, a.order, a.walk) < std::tie(b.rank, b.order, b.walk);
    });
    std::vector<Canvas*> out;
    for (auto& s : found) out.push_back(s.canvas);
    return out;
}

}  // namespace engine
