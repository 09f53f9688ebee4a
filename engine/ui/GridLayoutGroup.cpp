/*
 * Computes the size a grid asks for and then places its cells. The horizontal pass works out
 * columns and the vertical pass rows; with the flexible constraint, rows depend on the width the
 * rectangle already has, so the width must be settled first. SetLayoutVertical then works out the
 * grid again from the final rectangle and positions the children on both axes.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <climits>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
// Rounds up: 5 cells in lines of 3 give (5 + 2) / 3 = 2 lines. The sum is widened because the
// divisor can be INT_MAX, which would overflow an int.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : static_cast<int>((static_cast<long long>(a) + b - 1) / b);
}
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// Leaves the field itself unchanged, so each call with a count below 1 warns again.
int GridLayoutGroup::constraintCountOrOne() const {
    if (constraintCount >= 1) return constraintCount;
    Log::Warning("[GridLayoutGroup] constraintCount must be at least 1 on '" + name() + "'");
    return 1;
}

int GridLayoutGroup::FittingCells(int axis, float space) const {
    float step = At(cellSize, axis) + At(spacing, axis);
    if (step <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: (200 + 10) / 60 gives
    // 3 cells of 50. The small addend keeps an exact fit from losing a cell to float rounding.
    return std::max(
        1, static_cast<int>(std::floor((space - paddingOn(axis) + At(spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCountOrOne();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count(), constraintCountOrOne());
    } else {
        // Prefers a roughly square grid: 5 children ask for 3 columns, while the minimum stays at
        // one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    auto width = [this](int columns) {
        return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count(), constraintCountOrOne());
    else if (constraint == Constraint::FixedRowCount)
        rows = constraintCountOrOne();
    else
        rows = CeilDiv(count(), FittingCells(0, rectTransform()->rect().width));
    float height = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

// Sizes are set with the positions, once widths and heights are both known.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : children_) {
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    Rect r = rectTransform()->rect();
    int n = count();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCountOrOne();
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCountOrOne();
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        columns = FittingCells(0, r.width);
        rows = FittingCells(1, r.height);
    }
    bool byRows = startAxis == Axis::Horizontal;
    int perLine = byRows ? columns : rows;
    int lines = CeilDiv(n, perLine);
    // Only occupied columns and rows count, so alignment centres the cells and not the empty room.
    // With 5 cells in a 200 × 200 grid, 3 columns and 4 rows may fit but 3 × 2 are used.
    int usedColumns =
        byRows ? std::clamp(columns, 1, std::max(1, n)) : std::clamp(columns, 1, std::max(1, lines));
    int usedRows = byRows ? std::clamp(rows, 1, std::max(1, lines)) : std::clamp(rows, 1, std::max(1, n));
    Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Relies on the order of the Corner values: odd ones are on the right, the last two at the
        // bottom. Mirroring stays within the used block, so with 3 × 2 cells the first one from
        // the lower right gets x = 2, y = 1.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::AppendSettings(std::vector<double>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<double>(startCorner),
                           static_cast<double>(startAxis), static_cast<double>(constraint),
                           static_cast<double>(constraintCount)});
}

}  // namespace engine
