// The two roles in automatic layout. An element reports its minimum, preferred and flexible size on
// each axis (negative: no opinion); a controller sets sizes and positions, horizontally first, then
// vertically (so heights may depend on widths). Self controllers (fitters) size their own object and
// run before the groups on the same object.
#pragma once
#include <vector>

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Gathers what the sizes below depend on, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool isSelfController() const { return false; }
    // The settings and children's sizes the result depends on (the rebuilder adds the object's own
    // rectangle). The layout step rebuilds when they change, so a child moved by hand or by a tween
    // stays where it was put until something its layout depends on changes.
    virtual void AppendLayoutInputs(std::vector<double>& out) const = 0;

  private:
    friend class LayoutRebuilder;
    std::vector<double> lastInputs_;
    bool forceRebuild_ = true;
};

// A controller that places its children (as opposed to sizing its own object).
class ILayoutGroup : public ILayoutController {};

}  // namespace engine
