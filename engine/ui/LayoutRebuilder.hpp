// Runs automatic layout. A rebuild works on a layout root (the topmost of a chain of layout groups):
// children's horizontal sizes first, then horizontal placement top-down, then the same vertically. The
// layout step rebuilds only the roots whose controllers' inputs changed since their last rebuild (or
// that were marked), so it leaves a settled layout alone.
#pragma once

namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
  public:
    // Rebuilds the layout of `layoutRoot` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Makes the layout step rebuild the layout `rect` belongs to.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The topmost object above `go` reached through parents that hold layout groups (or `go` itself).
    static GameObject* LayoutRootOf(GameObject* go);

    // The layout step.
    static void Update();
};

}  // namespace engine
