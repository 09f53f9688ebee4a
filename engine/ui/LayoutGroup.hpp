// Shared ground of the layout groups: padding, child alignment, the children taking part (active, with a
// RectTransform, not ignoring layout), the sizes the group reports, and placing a child from the
// parent's top-left corner.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/TextLayout.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // The children laid out, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return min_[0]; }
    float preferredWidth() const override { return preferred_[0]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleHeight() const override { return flexible_[1]; }

    void AppendLayoutInputs(std::vector<double>& out) const override;

  protected:
    // Settings of the concrete group that change its result.
    virtual void AppendSettings(std::vector<double>& out) const = 0;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: where the alignment puts children on the axis (from the left, or from the top).
    float alignmentOnAxis(int axis) const {
        int a = static_cast<int>(childAlignment);
        return (axis == 0 ? a % 3 : a / 3) * 0.5f;
    }
    float paddingOn(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    // Places `child` at `pos` from the top (or left) inner edge, keeping its size or setting `size`.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

    std::vector<RectTransform*> children_;  // gathered by CalculateLayoutInputHorizontal for this rebuild

  private:
    float min_[2] = {0, 0}, preferred_[2] = {0, 0}, flexible_[2] = {0, 0};
};

}  // namespace engine
