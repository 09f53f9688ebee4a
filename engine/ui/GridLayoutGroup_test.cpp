/*
 * Checks where the grid puts its cells and how large it makes itself. Five children in a 200 × 200
 * grid are laid out by an immediate rebuild, and their rectangles are read back from the top left
 * corner.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

using namespace engine;

namespace {
struct GridTest : ::testing::Test {
    test::Harness h;
    GameObject* grid = nullptr;
    GridLayoutGroup* layout = nullptr;
    void SetUp() override {
        Screen::SetSize(800, 600);
        grid = test::MakeRect("Grid", test::MakeCanvas(), {0, 0, 200, 200}, false);
        layout = grid->AddComponent<GridLayoutGroup>();
        // Steps from cell to cell are therefore 60 across and 45 down, the numbers behind the
        // expected positions.
        layout->cellSize = {50, 40};
        layout->spacing = {10, 5};
        for (int i = 0; i < 5; ++i) CreateUIObject("Cell" + std::to_string(i), grid);
    }
    // Also checks the size, since the children are created without one and get it from the layout.
    Vec2 CellAt(int i) const {
        Rect r = test::FromTopLeft(grid->GetChild(i));
        EXPECT_EQ(r.size(), (Vec2{50, 40}));
        return r.min();
    }
};
}  // namespace

TEST_F(GridTest, CellsFillFromTheStartCornerAlongTheStartAxisWithinTheConstraint) {
    using C = GridLayoutGroup::Constraint;
    using Corner = GridLayoutGroup::Corner;
    using Axis = GridLayoutGroup::Axis;
    // first, third and last are the children 0, 2 and 4. The count is not read by the flexible
    // constraint, hence the zeros.
    struct Case {
        const char* what;
        C constraint;
        int count;
        Corner corner;
        Axis axis;
        TextAnchor alignment;
        Vec2 first, third, last;
    } cases[] = {
        {"as many columns as fit (3)",
         C::Flexible,
         0,
         Corner::UpperLeft,
         Axis::Horizontal,
         TextAnchor::UpperLeft,
         {0, 0},
         {120, 0},
         {60, 45}},
        {"two columns",
         C::FixedColumnCount,
         2,
         Corner::UpperLeft,
         Axis::Horizontal,
         TextAnchor::UpperLeft,
         {0, 0},
         {0, 45},
         {0, 90}},
        {"two rows, filled by columns",
         C::FixedRowCount,
         2,
         Corner::UpperLeft,
         Axis::Vertical,
         TextAnchor::UpperLeft,
         {0, 0},
         {60, 0},
         {120, 0}},
        {"from the lower right",
         C::Flexible,
         0,
         Corner::LowerRight,
         Axis::Horizontal,
         TextAnchor::UpperLeft,
         {120, 45},
         {0, 45},
         {60, 0}},
        {"centred",
         C::Flexible,
         0,
         Corner::UpperLeft,
         Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {15, 57.5f},
         {135, 57.5f},
         {75, 102.5f}},
    };
    // The same grid is reused, so every setting a case depends on is written again before the
    // rebuild.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        layout->startCorner = c.corner;
        layout->startAxis = c.axis;
        layout->childAlignment = c.alignment;
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(grid));
        EXPECT_EQ(CellAt(0), c.first);
        EXPECT_EQ(CellAt(2), c.third);
        // In the centred case the used block is 170 × 85, which leaves (200 - 170) / 2 = 15 and
        // (200 - 85) / 2 = 57.5 before the first cell.
        EXPECT_EQ(CellAt(4), c.last);
    }
}

TEST_F(GridTest, AFitterSizesTheGridToItsColumnsAndRows) {
    auto* fitter = grid->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // A fixed column count makes the width independent of the current rectangle.
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->padding = {4, 6, 3, 7};
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(grid));
    // Padding adds 10 on each axis; 2 columns and 3 rows then give 120 × 140.
    EXPECT_EQ(RectTransform::Of(grid)->rect().size(), (Vec2{10 + 2 * 60 - 10, 10 + 3 * 45 - 5}));
    // Child 3 sits in the second column and second row: 4 + 60 and 3 + 45.
    EXPECT_EQ(CellAt(3), (Vec2{64, 48}));

    // Zero is treated as one column, with a warning, so the width shrinks to padding plus a single
    // cell.
    layout->constraintCount = 0;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(grid));
    EXPECT_TRUE(h.log.Contains("constraintCount must be at least 1"));
    EXPECT_EQ(RectTransform::Of(grid)->rect().width, 10 + 50);
}
