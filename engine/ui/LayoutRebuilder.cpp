/*
 * Runs layout over a tree of objects: Calculate gathers sizes from the children up, then Control
 * applies them from the parent down, first for widths and then for heights. After a rebuild each
 * controller reached stores the inputs it settled with. Update compares those with the current
 * ones and rebuilds from the layout root on a difference or a mark.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/EnabledComponents.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

void Calculate(GameObject* go, int axis) {
    if (!RectTransform::Of(go)) return;
    auto elements = EnabledComponents<ILayoutElement>(go);
    if (elements.empty()) return;
    // Children go first because a group's sizes are built from theirs. An object without layout
    // elements ends the walk, so nothing below it is calculated.
    for (auto& child : go->children()) Calculate(child.get(), axis);
    for (ILayoutElement* e : elements)
        axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(GameObject* go, int axis) {
    if (!RectTransform::Of(go)) return;
    auto controllers = EnabledComponents<ILayoutController>(go);
    if (controllers.empty()) return;
    // Fitters set the object's own size before its groups divide that size among the children.
    for (bool self : {true, false})
        for (ILayoutController* c : controllers)
            if (c->isSelfController() == self) axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    // Children come last, since their own layouts work within the sizes just given to them.
    for (auto& child : go->children()) Control(child.get(), axis);
}

std::vector<double> Inputs(GameObject* go, ILayoutController* c) {
    std::vector<double> in;
    auto* rt = RectTransform::Of(go);
    Rect own = rt->rect(), parent = rt->parentRect();
    // The parent's size and the anchors count too, as a controller may size its object from them.
    // The object's position is not included.
    in.insert(in.end(), {own.width, own.height, parent.width, parent.height, rt->anchorMin().x,
                         rt->anchorMin().y, rt->anchorMax().x, rt->anchorMax().y});
    c->AppendLayoutInputs(in);
    return in;
}

template <class F>
void ForEachController(GameObject* go, F fn) {
    if (!go->activeInHierarchy()) return;
    if (RectTransform::Of(go))
        for (ILayoutController* c : EnabledComponents<ILayoutController>(go)) fn(go, c);
    // Unlike Control, this goes on through objects without controllers, so it also finds layouts
    // nested beneath them.
    for (auto& child : go->children()) ForEachController(child.get(), fn);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    GameObject* go = layoutRoot->gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(go, axis);
        Control(go, axis);
    }
    // Only the controllers this rebuild reached (as Control walks) are settled: a layout further down,
    // under an object that no layout controls, is a root of its own and keeps its own check.
    auto settle = [](auto& self, GameObject* g) -> void {
        if (!g->activeInHierarchy() || !RectTransform::Of(g)) return;
        auto controllers = EnabledComponents<ILayoutController>(g);
        if (controllers.empty()) return;
        for (ILayoutController* c : controllers) {
            // Taken after both axes are done: the rebuild itself changes sizes that Inputs reads,
            // and earlier values would look like a change at the next step.
            c->lastInputs_ = Inputs(g, c);
            c->forceRebuild_ = false;
        }
        for (auto& child : g->children()) self(self, child.get());
    };
    settle(settle, go);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    GameObject* root = LayoutRootOf(rect->gameObject());
    // The flag goes on the root's controllers, so a root without an enabled one marks nothing.
    for (ILayoutController* c : EnabledComponents<ILayoutController>(root)) c->forceRebuild_ = true;
}

GameObject* LayoutRebuilder::LayoutRootOf(GameObject* go) {
    GameObject* root = go;
    // The climb stops at the first parent without an enabled group. In row > holder > inner group
    // > cell, with a plain holder, the cell's root is the inner group, not the row.
    for (GameObject* p = go ? go->parent() : nullptr; p && !EnabledComponents<ILayoutGroup>(p).empty();
         p = p->parent())
        root = p;
    return root;
}

void LayoutRebuilder::Update() {
    // Objects are collected before anything is rebuilt; handles let the second loop skip one that
    // no longer exists.
    std::vector<Handle<GameObject>> objects;
    for (Scene* scene : World::Get().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            ForEachController(root, [&objects](GameObject* g, ILayoutController*) {
                // Controllers of one object arrive in succession, so comparing with the last entry
                // is enough to avoid duplicates.
                if (objects.empty() || objects.back().get() != g) objects.emplace_back(g);
            });
    // In tree order, so a rebuilt outer layout is settled before the inner ones compare their inputs.
    for (auto& h : objects) {
        GameObject* go = h.get();
        if (!go) continue;
        for (ILayoutController* c : EnabledComponents<ILayoutController>(go))
            if (c->forceRebuild_ || Inputs(go, c) != c->lastInputs_) {
                ForceRebuildLayoutImmediate(RectTransform::Of(LayoutRootOf(go)));
                // One rebuild covers the object's other controllers as well.
                break;
            }
    }
}

}  // namespace engine
