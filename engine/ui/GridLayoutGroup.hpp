// Lays children out as cells of one size in a grid: filled row by row or column by column from a start
// corner, with as many columns as fit, or a fixed number of columns or rows.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  protected:
    void AppendSettings(std::vector<double>& out) const override;

  private:
    int count() const { return static_cast<int>(children_.size()); }
    int constraintCountOrOne() const;
    // How many cells fit across `space` on `axis` (at least one).
    int FittingCells(int axis, float space) const;
};

}  // namespace engine
