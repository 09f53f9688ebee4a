// Which way a flexible grid fitter leans when two column counts give cells of the same size, and the
// centre point both grid fitters report.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Quarrow {

enum class GridLayoutOrientation { Horizontal = 0, Vertical = 1 };

// The world position of the middle of `rows` rows of the grid's cells, hanging from the top of `rect`.
inline engine::Vec3 VisualGridCenterWorldPosition(const engine::RectTransform* rect,
                                                  const engine::GridLayoutGroup* grid, int rows) {
    if (!rect || !grid) return {};
    float y = -(grid->cellSize.y * rows * 0.5f) - (grid->spacing.y * (rows - 1) * 0.5f);
    engine::Vec2 world = rect->TransformPoint({0, y});
    return {world.x, world.y, rect->position().z};
}

}  // namespace Quarrow
