/*
 * Works out how the canvas groups on an object and its ancestors combine, by walking up the
 * parents and folding in one group at a time.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace engine {
namespace {
// Calls `fn` on each counting group from `go` upwards; stops when `fn` answers false.
template <class F>
void ForEachGroup(const GameObject* go, F fn) {
    for (const GameObject* g = go; g; g = g->parent())
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!fn(group) || group->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&a](CanvasGroup* g) {
        // Alphas multiply after clamping: 0.5 under a parent at 0.5 gives 0.25, and a 3 counts as
        // 1.
        a *= std::clamp(g->alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool allow = true;
    // The assignment is also the answer, so the walk stops at the first group that is not
    // interactable.
    ForEachGroup(go, [&allow](CanvasGroup* g) { return allow = g->interactable; });
    return allow;
}

}  // namespace engine
