// Overrides the layout sizes of its object (values below 0 leave them to the other elements), or takes
// the object out of its parent's layout altogether.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    void setMinWidth(float v) { min_[0] = v; }
    void setMinHeight(float v) { min_[1] = v; }
    void setPreferredWidth(float v) { preferred_[0] = v; }
    void setPreferredHeight(float v) { preferred_[1] = v; }
    void setFlexibleWidth(float v) { flexible_[0] = v; }
    void setFlexibleHeight(float v) { flexible_[1] = v; }
    void setLayoutPriority(int priority) { priority_ = priority; }

    float minWidth() const override { return min_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float flexibleHeight() const override { return flexible_[1]; }
    int layoutPriority() const override { return priority_; }

    // Whether `go` is left out of its parent's layout by an enabled LayoutElement.
    static bool IsIgnored(const GameObject* go);

  private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1}, preferred_[2] = {-1, -1}, flexible_[2] = {-1, -1};
    int priority_ = 1;
};

}  // namespace engine
