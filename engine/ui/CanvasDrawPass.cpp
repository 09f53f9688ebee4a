/*
 * Draws frames of UI through a renderer and works out where local rectangles land in the window.
 * RenderFrame brings screen and renderer to one size, then Draw goes through the sorted canvases
 * and their graphics, clipping by the masks above each. The UI has y up and the window y down, so
 * Place and MaskClip both flip y against the screen's height. The current renderer is a plain
 * pointer, null until SetRenderer provides one.
 */
#include "engine/ui/CanvasDrawPass.hpp"

#include <cmath>
#include <optional>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {
namespace {

Renderer*& Current() {
    static Renderer* renderer = nullptr;
    return renderer;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
    Vec2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    // Rectangles that do not meet would put hi below lo. Raising it to lo gives an empty result,
    // which Draw skips: x 0 to 10 against 20 to 30 becomes 20 to 20.
    return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// The window rectangle the rect masks above `g` leave it (up to its sorting canvas), if any mask.
std::optional<Rect> MaskClip(const Graphic& g) {
    std::optional<Rect> clip;
    const GameObject* top = g.canvas() ? g.canvas()->sortingCanvas()->gameObject() : nullptr;
    for (const GameObject* go = g.gameObject(); go; go = go->parent()) {
        for (RectMask2D* mask : go->GetComponents<RectMask2D>()) {
            auto screen = mask->enabled() ? RectTransformUtility::ScreenRectOf(go) : std::nullopt;
            if (!screen) continue;
            // The window's top edge comes from yMax: on a screen 600 high, y 100 to 180 starts at
            // 420.
            Rect r{screen->x, static_cast<float>(Screen::height()) - screen->yMax(), screen->width,
                   screen->height};
            clip = clip ? Intersect(*clip, r) : r;
        }
        // Tested after the masks, so one on the sorting canvas's own object still clips while
        // those above it do not. Without a canvas, top is null and the walk goes on to the root.
        if (go == top) break;
    }
    return clip;
}

}  // namespace

void CanvasDrawPass::SetRenderer(Renderer* renderer) {
    Current() = renderer;
}

Renderer* CanvasDrawPass::renderer() {
    return Current();
}

ScreenPlacement CanvasDrawPass::Place(const Graphic& graphic, Rect local) {
    auto* rt = graphic.rectTransform();
    Canvas* canvas = graphic.canvas();
    if (!rt || !canvas) return {};
    Affine2D m = rt->LocalToWorld();
    auto toScreen = [&](Vec2 p) { return canvas->WorldToScreen(m.Apply(p)); };
    Vec2 centre = toScreen(local.center());
    // Mapping the middle of two edges gives the half axes on screen, which already contain scale,
    // rotation and camera: their lengths yield the size and the direction of ex the rotation.
    Vec2 ex = toScreen(local.center() + Vec2{local.width / 2, 0}) - centre;
    Vec2 ey = toScreen(local.center() + Vec2{0, local.height / 2}) - centre;
    float w = 2 * ex.Length(), h = 2 * ey.Length();
    float top = static_cast<float>(Screen::height()) - centre.y;
    ScreenPlacement p;
    p.rect = {centre.x - w / 2, top - h / 2, w, h};
    p.rotation = std::atan2(ex.y, ex.x) * kRad2Deg;
    // The cross product is negative when ey lies clockwise from ex: (1, 0) and (0, -1) give -1.
    // The rotation already follows ex, so flipping y alone expresses the mirroring.
    p.flipY = ex.x * ey.y - ex.y * ey.x < 0;  // a mirrored transform
    return p;
}

void CanvasDrawPass::Draw(Renderer& renderer) {
    for (Canvas* canvas : Canvas::SortedCanvases())
        for (Graphic* g : canvas->GraphicsInDrawOrder()) {
            if (!g->rectTransform() || g->drawColor().a <= 0) continue;
            std::optional<Rect> clip = MaskClip(*g);
            if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
            // Push and pop pair up around a single graphic, so its clip cannot reach the next one.
            if (clip) renderer.PushClip(*clip);
            renderer.SetOwner(g);
            g->Draw(renderer);
            if (clip) renderer.PopClip();
        }
}

void CanvasDrawPass::RenderFrame(Renderer& renderer) {
    // Sizes are settled before anything is drawn, because root canvas rects and the y flips read
    // Screen.
    if (renderer.HasWindow()) {
        Vec2 size = renderer.ScreenSize();
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    } else if (renderer.ScreenSize() !=
               Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))) {
        renderer.InitHeadless(Screen::width(), Screen::height());
    }
    // A new scene is drawn whole: nothing of the last one's frame is worth comparing with.
    static const Scene* shown = nullptr;
    if (SceneManager::GetActiveScene() != shown) {
        shown = SceneManager::GetActiveScene();
        renderer.Invalidate();
    }
    Camera* main = Camera::main();
    renderer.BeginFrame(main ? main->backgroundColor : Color::Black());
    Draw(renderer);
    renderer.EndFrame();
}

void CanvasDrawPass::Invalidate() {
    // Without a renderer there is no frame to redraw, and the call does nothing.
    if (Current()) Current()->Invalidate();
}

bool CanvasDrawPass::SaveScreenshot(const std::string& path) {
    Renderer* r = Current();
    TW_CHECK(r, "[CanvasDrawPass.SaveScreenshot] no renderer: the rooms are not registered", false);
    if (!r->HasWindow()) RenderFrame(*r);
    return r->SaveScreenshot(path);
}

}  // namespace engine
