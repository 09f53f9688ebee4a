/*
 * Sizes a grid's cells from the rectangle's size at the time of the call. Both components are
 * looked up on first use and kept, and the row count is remembered because the centre point is
 * later worked out from it.
 */
#include "shell/layout/AdaptiveGridFitter.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "shell/layout/AspectBlend.hpp"

namespace Quarrow {

void AdaptiveGridFitter::Initialize() {
    _rectTransform = engine::RectTransform::Of(gameObject());
    _grid = GetComponent<engine::GridLayoutGroup>();
    _isInitialized = true;
}

engine::GridLayoutGroup* AdaptiveGridFitter::Grid() {
    if (!_isInitialized) Initialize();
    return _grid.get();
}

void AdaptiveGridFitter::FitGrid(int columns, int rows) {
    if (!_isInitialized) Initialize();
    _columms = columns;
    _rows = rows;
    TW_CHECK(_rectTransform && _grid, "[AdaptiveGridFitter.FitGrid] '" + name() +
                                          "' needs a rectangle and a grid layout group on its object");
    TW_CHECK_WARN(columns > 0 && rows > 0, "[AdaptiveGridFitter.FitGrid] " + std::to_string(columns) + " x " +
                                               std::to_string(rows) + " cells on '" + name() +
                                               "': the grid is left as it is");
    float s = Tumblewick::AspectBlend(_minSpacing, _maxSpacing, _phoneAspectRatio, _tabletAspectRatio);
    engine::Rect own = _rectTransform->rect();
    // Gaps lie only between cells, one fewer than the cells: 320 wide, 3 columns and s = 10 give
    // (320 - 20) / 3 = 100.
    float w = (own.width - (columns - 1) * s) / columns;
    float h = (own.height - (rows - 1) * s) / rows;
    if (_canBeAssymetric) {
        // The lower bound of 0 matters when the gaps alone are wider than the rectangle, which
        // makes w or h negative.
        _grid->cellSize = {std::clamp(w, 0.0f, _maxCellWidth), std::clamp(h, 0.0f, _maxCellHeight)};
    } else {
        // The shorter side decides, so the square fits in both directions.
        float m = std::clamp(std::min(w, h), 0.0f, _maxCellSize);
        _grid->cellSize = {m, m};
    }
    _grid->spacing = {s, s};
    _grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    _grid->constraintCount = columns;
}

engine::Vec3 AdaptiveGridFitter::GetVisualGridCenterWorldPosition() const {
    // Looks nothing up itself: until Grid or FitGrid has run, both handles are empty and the
    // helper answers a default point.
    return VisualGridCenterWorldPosition(_rectTransform.get(), _grid.get(), _rows);
}

}  // namespace Quarrow
