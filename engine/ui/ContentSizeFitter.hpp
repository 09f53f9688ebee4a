// Sizes its own object to its layout size (minimum or preferred) on each axis it fits: a text that
// grows with its words, a scroll view's content that grows with its rows.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool isSelfController() const override { return true; }
    void AppendLayoutInputs(std::vector<double>& out) const override;

  private:
    void Fit(int axis);
};

}  // namespace engine
