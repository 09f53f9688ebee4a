// Keeps its object at a width-to-height ratio: one side follows the other, or it fits inside or covers
// its parent (centred, anchors stretched).
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutController {
  public:
    bool isBehaviour() const override { return false; }  // settings only: no per-frame steps
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;  // width / height

    // The layout step runs this whenever the inputs change; game code may also call it at once.
    void UpdateRect();

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override {}
    bool isSelfController() const override { return true; }
    void AppendLayoutInputs(std::vector<double>& out) const override;
};

}  // namespace engine
