/*
 * FitGrid gathers the active children, scores each allowed column count with CellSize, writes the
 * winner into the grid layout group, forces a layout pass and then moves an incomplete last row by
 * hand. The winning columns and rows stay in the component, where the accessors and
 * GetVisualGridCenterWorldPosition read them until the next fit. Children or settings changed
 * after a fit have no effect until FitGrid runs again.
 */
#include "shell/layout/AdaptiveFlexibleGridFitter.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "shell/layout/AspectBlend.hpp"

namespace Quarrow {

void AdaptiveFlexibleGridFitter::Awake() {
    Initialize();
}

void AdaptiveFlexibleGridFitter::Initialize() {
    _rectTransform = engine::RectTransform::Of(gameObject());
    _grid = GetComponent<engine::GridLayoutGroup>();
    if (_grid) {
        // FitGrid takes the last n % columns active children to be the bottom row, which holds
        // only while cells fill row by row from the top.
        _grid->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
        _grid->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    }
    _isInitialized = true;
}

engine::GridLayoutGroup* AdaptiveFlexibleGridFitter::Grid() {
    if (!_isInitialized) Initialize();
    return _grid.get();
}

// Takes the gaps out of each axis, divides by the cells along it and keeps the tighter result. In
// 1000 x 300 with spacing 20, 6 columns and 2 rows give min(900 / 6, 280 / 2) = 140. Gaps wider
// than the rectangle would give a negative size, hence the clamp to 0. Both c and r must be at
// least 1.
float AdaptiveFlexibleGridFitter::CellSize(int c, int r, float spacing, float fx, float fy) const {
    engine::Rect own = _rectTransform->rect();
    float size =
        std::min((own.width - spacing * (c - 1)) / (fx * c), (own.height - spacing * (r - 1)) / (fy * r));
    return std::clamp(size, 0.0f, _maxCellSize);
}

void AdaptiveFlexibleGridFitter::FitGrid() {
    if (!_isInitialized) Initialize();
    TW_CHECK(_rectTransform && _grid, "[AdaptiveFlexibleGridFitter.FitGrid] '" + name() +
                                          "' needs a rectangle and a grid layout group on its object");
    float aspect = _targetCellAspectRatio;
    if (aspect <= 0) {
        engine::Log::Warning(
            "[AdaptiveFlexibleGridFitter.FitGrid] target cell aspect ratio must be positive on '" + name() +
            "'; using 1");
        aspect = 1;
    }
    std::vector<engine::RectTransform*> active;
    for (auto& child : gameObject()->children())
        if (child->activeSelf())
            if (auto* rt = engine::RectTransform::Of(child.get())) active.push_back(rt);
    const int n = static_cast<int>(active.size());

    const float spacing =
        Tumblewick::AspectBlend(_minSpacing, _maxSpacing, _phoneAspectRatio, _tabletAspectRatio);
    // The longer side gets factor 1, so _maxCellSize limits that side: aspect 2 gives 1 and 0.5,
    // aspect 0.5 gives 0.5 and 1.
    const float fx = std::min(aspect, 1.0f), fy = aspect > 1 ? 1 / aspect : 1.0f;
    const bool horizontal = _preferedLayoutOrientation == GridLayoutOrientation::Horizontal;
    float best = 0;
    int bestColumns = 0, bestRows = 0;
    for (int c = std::max(1, _minColumns); c <= std::min(n, _maxColumns); ++c) {
        if (n % c != 0 && !_allowEmptyCells) continue;
        int r = (n + c - 1) / c;
        float size = CellSize(c, r, spacing, fx, fy);
        // Counts are tried in ascending order, so accepting an equal size leans to more columns,
        // while the strict test keeps the fewest.
        if (size > best || (size == best && horizontal)) {
            best = size;
            bestColumns = c;
            bestRows = r;
        }
    }
    _columms = bestColumns;
    _rows = bestRows;
    // Children that no column count can hold are left where they are rather than shrunk to nothing.
    TW_CHECK_WARN(n == 0 || bestColumns > 0, "[AdaptiveFlexibleGridFitter.FitGrid] no column count from " +
                                                 std::to_string(_minColumns) + " to " +
                                                 std::to_string(_maxColumns) + " fits " + std::to_string(n) +
                                                 " children on '" + name() + "'");

    _grid->cellSize = {best * fx, best * fy};
    _grid->spacing = {spacing, spacing};
    _grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    if (bestColumns == 0) return;  // no child: nothing to lay out or centre
    _grid->constraintCount = bestColumns;
    // The rebuild must come before the centring below, which reuses the y it gives each child and
    // replaces only x.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());

    const int k = n % bestColumns;
    if (!_centerLastRow || k == 0) return;
    const float w = _grid->cellSize.x, step = w + spacing;
    const float width = _rectTransform->rect().width;
    // Centre of the leftmost cell in the last row: half the missing columns, half a cell, then
    // half the width the grid leaves over. With width 1000, six columns of 150, no spacing and k =
    // 4 this is 150 + 75 + 50 = 275.
    const float x0 = step * (bestColumns - k) * 0.5f + w * 0.5f +
                     (width - (w * bestColumns + spacing * (bestColumns - 1))) * 0.5f;
    for (int i = 1; i <= k; ++i) {
        // Counting back from the end puts the last child leftmost, so the row reads in reverse
        // order.
        engine::RectTransform* child = active[n - i];
        child->setAnchoredPosition({x0 + step * (i - 1), child->anchoredPosition().y});
    }
}

// Does not initialize by itself and uses the row count of the last fit, so call it after FitGrid.
engine::Vec3 AdaptiveFlexibleGridFitter::GetVisualGridCenterWorldPosition() const {
    return VisualGridCenterWorldPosition(_rectTransform.get(), _grid.get(), _rows);
}

}  // namespace Quarrow
