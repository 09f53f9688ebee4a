// Switches for a whole UI subtree: its alpha multiplies the graphics' alpha, and it can make the subtree
// non-interactable or transparent to pointer hits. A group with ignoreParentGroups stops the groups
// above it from counting.
#pragma once
#include "engine/core/Component.hpp"

namespace engine {

class CanvasGroup : public Component {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the enabled groups' alphas on `go` and its ancestors.
    static float GroupAlpha(const GameObject* go);
    // False when an enabled group on `go` or an ancestor is not interactable.
    static bool GroupsAllowInteraction(const GameObject* go);
};

}  // namespace engine
