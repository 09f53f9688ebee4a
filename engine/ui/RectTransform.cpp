/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and positions. Nothing
 * resolved is cached: rect() asks for the parent's rect(), which asks its own parent, up to the
 * first object whose parent has no RectTransform. There a Canvas, if present, first refreshes its
 * rectangle. The setters store only the raw fields, so those relative to the parent's rectangle
 * give results that depend on its size at the time of the call.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/ui/Canvas.hpp"

namespace engine {
namespace {
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (auto* rt = Of(go)) return rt;
    Transform* plain = go->transform();
    Vec3 position = plain->localPosition(), scale = plain->localScale();
    float angle = plain->localEulerZ();
    auto* rt = go->AddComponent<RectTransform>();  // `plain` is gone from here on
    // Set through the local position, not the anchored one, so that it is converted against the
    // parent's rectangle and the object stays where it was.
    rt->setLocalPosition(position);
    rt->setLocalEulerZ(angle);
    rt->setLocalScale(scale);
    return rt;
}

Rect RectTransform::parentRect() const {
    auto* p = Of(gameObject()->parent());
    return p ? p->rect() : Rect{};
}

void RectTransform::DriveIfCanvasRoot() const {
    // A parent with a RectTransform means this is not a root, so a nested canvas is left to its
    // anchors.
    if (Of(gameObject()->parent())) return;
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) canvas->DriveRootRect();
}

Rect RectTransform::rect() const {
    DriveIfCanvasRoot();
    // The anchor span takes its share of the parent and sizeDelta is added: a 400 wide parent,
    // anchors 0 to 1 and sizeDelta -20 give 380, and pivot 0.5 puts the left edge at -190.
    Vec2 size = parentRect().size().Scale(anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Where the pivot sits with a zero anchored position: between the anchors, at the pivot's fraction.
Vec2 RectTransform::AnchorReference() const {
    Rect p = parentRect();
    return p.min() + p.size().Scale(anchorMin_ + (anchorMax_ - anchorMin_).Scale(pivot_));
}

Vec3 RectTransform::localPosition() const {
    DriveIfCanvasRoot();
    Vec2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::setLocalPosition(Vec3 p) {
    // The inverse of localPosition(): only the distance from the anchor reference is kept, so a
    // later resize of the parent still moves the object.
    anchoredPosition_ = Vec2{p.x, p.y} - AnchorReference();
    z_ = p.z;
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_.Scale(pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_.Scale(Vec2{1, 1} - pivot_);
}
void RectTransform::setOffsetMin(Vec2 v) {
    // Moves the lower-left corner alone. The size shrinks by d and the pivot shifts by its share
    // (1 - pivot), which leaves offsetMax unchanged; setOffsetMax mirrors this with the pivot's
    // own share.
    Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d.Scale(Vec2{1, 1} - pivot_);
}
void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d.Scale(pivot_);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
}

void RectTransform::GetLocalCorners(Vec3 (&c)[4]) const {
    Rect r = rect();
    c[0] = Vec3{r.xMin(), r.yMin()};
    c[1] = Vec3{r.xMin(), r.yMax()};
    c[2] = Vec3{r.xMax(), r.yMax()};
    c[3] = Vec3{r.xMax(), r.yMin()};
}

void RectTransform::GetWorldCorners(Vec3 (&c)[4]) const {
    GetLocalCorners(c);
    Affine2D m = LocalToWorld();
    float z = position().z;
    // The corners are overwritten in place, going from local to world space, and all take the
    // object's own world z.
    for (auto& p : c) {
        Vec2 w = m.Apply({p.x, p.y});
        p = Vec3{w.x, w.y, z};
    }
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vec2 parent = parentRect().size();
    Vec2 span = anchorMax_ - anchorMin_;
    // Solves rect() for sizeDelta: a size of 100 across a 400 wide parent with anchors 0 to 1
    // needs 100 - 400 = -300.
    At(sizeDelta_, a) = size - At(parent, a) * At(span, a);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    At(anchorMin_, a) = anchor;
    At(anchorMax_, a) = anchor;
    At(sizeDelta_, a) = size;
    float pivot = At(pivot_, a);
    // The pivot is placed so that the near edge lies `inset` inside the parent: right edge, inset
    // 5, size 60 and pivot 0.3 give -5 - 60 * 0.7 = -47.
    At(anchoredPosition_, a) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
}

GameObject* CreateUIObject(std::string name, GameObject* parent, Vec2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>()->setSizeDelta(size);
    return go;
}

GameObject* CreateUIObjectAt(std::string name, GameObject* parent, Vec2 anchor, Vec2 size) {
    GameObject* go = CreateUIObject(std::move(name), parent, size);
    RectTransform::Of(go)->setAnchors(anchor, anchor);
    return go;
}

GameObject* CreateStretchedUIObject(std::string name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = CreateUIObject(std::move(name), parent, {0, 0});
    RectTransform::Of(go)->setAnchors(anchorMin, anchorMax);
    return go;
}

}  // namespace engine
