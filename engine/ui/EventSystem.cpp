/*
 * Turns touches into pointer events for UI objects. Process takes each touch, finds the topmost
 * graphic under it with RaycastAll, then runs the press, move and drag steps, which call the
 * handlers. What has to last between frames, such as the pressed, dragged and hovered objects,
 * lives in pointers_ under the finger's id, from the first sight of a touch until it ends or
 * vanishes.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// Finds the nearest object that is an ancestor of both, counting the two themselves. The walk
// starts at `a` and goes up, so the first match is the deepest. The result is null when either is
// null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Canvas groups that block hits and rect masks the point is outside of, from the graphic upwards; an
// overriding nested canvas ends the walk (the groups above it do not reach it).
bool FiltersPass(const GameObject* go, Vec2 screen, const Camera* camera) {
    bool ignoreParentGroups = false;
    for (const GameObject* t = go; t; t = t->parent()) {
        bool last = false;
        for (auto& c : t->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            // Only marks the end of the walk, so that the other components of this object are
            // still checked.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting) last = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && !ignoreParentGroups) {
                // Takes effect at once, for later groups on this object as well as those above.
                // Rect masks further up still count.
                ignoreParentGroups = group->ignoreParentGroups;
                if (!group->blocksRaycasts) return false;
            }
            if (auto* mask = dynamic_cast<RectMask2D*>(c.get()); mask && !mask->Contains(screen, camera))
                return false;
        }
        if (last) break;
    }
    return true;
}

}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

// A graphic is hit when the point lies in its own shape and no group or mask on the way up rejects
// it. The shape is tested first, in the graphic's local coordinates, which spares the walk for
// most misses.
bool EventSystem::Hits(const Graphic* g, Vec2 screen) {
    auto* rt = g->rectTransform();
    Canvas* canvas = g->canvas();
    if (!rt || !canvas || !g->isActiveAndEnabled()) return false;
    Camera* camera = canvas->eventCamera();
    Vec2 local = rt->InverseTransformPoint(canvas->ScreenToWorld(screen));
    return g->HitTest(local) && FiltersPass(g->gameObject(), screen, camera);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::SortedCanvases();
    // Both loops run backwards because what is drawn last lies on top, so the first hit is the
    // topmost one.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->GraphicsInDrawOrder();
        // The size is cast before the subtraction: an empty list then starts at -1 and is skipped,
        // where an unsigned value would wrap round.
        for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
            Graphic* g = graphics[depth];
            if (!g->raycastTarget || !Hits(g, screen)) continue;
            Camera* camera = (*c)->eventCamera();
            hits.push_back({g->gameObject(), *c, camera, screen, (*c)->ScreenToWorld(screen),
                            (*c)->sortingOrder, depth});
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id asks about any pointer.
    for (auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data.pointerEnter) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (!enabled_) {
        // Switching the system off lets go of held pointers as cancelled, so their handlers still
        // get the up, end-drag and exit events.
        ReleaseAll();
        return;
    }
    std::vector<int> seen;
    for (const Touch& touch : Input::touches()) {
        // Has to be read before the next line, where operator[] creates the missing entry.
        bool created = !pointers_.count(touch.fingerId);
        PointerEventData& data = pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.Reset();
        // A new pointer has no earlier position to measure from.
        data.delta = created ? Vec2{} : touch.position - data.position;
        data.position = touch.position;
        auto hits = RaycastAll(data.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A touch seen for the first time counts as pressed whatever its phase, so one that is
        // already over gets its press and its release in this single call.
        ProcessPress(data, touch.phase == TouchPhase::Began || created, released,
                     touch.phase == TouchPhase::Canceled);
        if (released) {
            // `data` refers into this entry and is gone afterwards, hence the skip of the move and
            // drag steps.
            pointers_.erase(touch.fingerId);
            continue;
        }
        ProcessMove(data);
        ProcessDrag(data);
        seen.push_back(touch.fingerId);
    }
    // Pointers whose touch vanished without an end (input was reset) are let go.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            ProcessPress(it->second, false, true, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::ReleaseAll() {
    for (auto& [id, data] : pointers_) ProcessPress(data, false, true, true);
    pointers_.clear();
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        HandleEnterExit(data, over);
        // The object that takes the press is remembered as the target. When none handles the press
        // itself, the nearest click handler is used, so that a component with only a click handler
        // can still be clicked.
        GameObject* target = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
        if (!target) target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = Time::unscaledTime();
        bool again = target && data.lastPress == target && now - data.clickTime < kDoubleClickSeconds;
        data.clickCount = again ? data.clickCount + 1 : 1;
        data.clickTime = now;
        data.pointerPress = target;
        data.lastPress = target;
        data.rawPointerPress = over;
        data.pressEventCamera = data.pointerCurrentRaycast.camera;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (data.pointerDrag)
            ExecuteEvents::Execute(data.pointerDrag.get(), data,
                                   &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (!released) return;
    // The up event goes to the object that was pressed, wherever the finger is now.
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the click handler under the finger at release to be the pressed object:
    // pressing one button and lifting over another clicks neither. Otherwise a running drag is
    // dropped on what lies under the finger. A cancelled touch does neither.
    if (!canceled && data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    else if (!canceled && data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The end of the drag comes after the drop, and `dragging` is cleared only after both.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandleEnterExit(data, nullptr);  // a lifted finger is over nothing
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
        // Compares squares, which needs no root: with a threshold of 10, a move by (6, 8) gives 36
        // + 64 = 100 and starts the drag. Clamping at zero above matters because a negative
        // threshold would turn positive when squared.
        bool far = (data.pressPosition - data.position).SqrLength() >= threshold * threshold;
        // The flag is set again at each press before OnInitializePotentialDrag runs, so a handler
        // can clear it there to drag without a threshold.
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Once another object takes the drag, as when a list is dragged by a button in it, the pressed
    // one gets its up event and loses the click.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// Sends exits and enters only for the objects that differ: moving from A to B under the same panel
// exits A and enters B, while the panel stays hovered. A null `newEnter` exits everything.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // The list is moved out first, so the loop does not depend on what handlers do to
        // data.hovered.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered) ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == newEnter) return;
    GameObject* common = CommonRoot(data.pointerEnter.get(), newEnter);
    for (GameObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
        ExecuteEvents::Execute(t, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, Handle<GameObject>(t));
    }
    data.pointerEnter = newEnter;
    data.enterEventCamera = data.pointerCurrentRaycast.camera;
    for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
    }
}

// Forgets the pointers without sending any events, unlike ReleaseAll, and restores the default
// settings.
void EventSystem::Reset() {
    pointers_.clear();
    enabled_ = true;
    pixelDragThreshold = 10;
}

}  // namespace engine
