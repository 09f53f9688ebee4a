/*
 * Each test builds a small canvas scene in a harness, sets the fitter's public fields, calls
 * FitGrid and reads the result back from the grid layout group, the cells' positions or the log.
 * GridScene serves the tests of AdaptiveFlexibleGridFitter, which picks its own column count. The
 * AdaptiveGridFitter tests at the end build their scenes themselves, because that fitter is handed
 * its columns and rows. Expected sizes follow from the rectangle's dimensions, so changing a
 * scene's size means working them out again.
 */
#include "shell/layout/AdaptiveFlexibleGridFitter.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "shell/layout/AdaptiveGridFitter.hpp"

using engine::GameObject;
using engine::GridLayoutGroup;
using engine::RectTransform;
using engine::Vec2;
using Quarrow::AdaptiveFlexibleGridFitter;
using Quarrow::GridLayoutOrientation;

namespace {
// A grid of `children` cells (the first `inactive` of them switched off) in a w x h rectangle.
struct GridScene {
    // The pointers below refer to objects created inside this harness's BuildScene, so they are
    // for use only while the scene exists.
    engine::test::Harness h;
    GameObject* grid = nullptr;
    AdaptiveFlexibleGridFitter* fitter = nullptr;
    std::vector<RectTransform*> cells;

    GridScene(float w, float h_, int children, int inactive = 0) {
        // Fixes the screen's shape, which the spacing blend depends on. Tests that leave both
        // spacing limits at their default of 0 get cells that touch.
        engine::Screen::SetSize(1000, 1000);
        h.BuildScene([&] {
            grid = engine::test::MakeRect("grid", engine::test::MakeCanvas(), {0, 0, w, h_}, false);
            // Added before the fitter so that the group is already there when the fitter looks it
            // up, which it does only once.
            grid->AddComponent<GridLayoutGroup>();
            fitter = grid->AddComponent<AdaptiveFlexibleGridFitter>();
            for (int i = 0; i < children; ++i) {
                GameObject* cell = engine::test::MakeRect("cell" + std::to_string(i), grid, {0, 0, 10, 10});
                // The inactive cells come first, so an active cell's index in cells is its place
                // among the active ones plus the inactive count.
                if (i < inactive) cell->SetActive(false);
                cells.push_back(RectTransform::Of(cell));
                cells.back()->setPivot({0.5f, 0.5f});  // cells are placed by their centres
            }
        });
    }
    GridLayoutGroup* layout() const { return grid->GetComponent<GridLayoutGroup>(); }
};
}  // namespace

TEST(AdaptiveFlexibleGridFitter, ChoosesTheColumnsThatGiveTheLargestCells) {
    struct Case {
        const char* what;
        float w, h;
        // The children figure includes the inactive ones: 5 with 2 inactive leaves 3 to lay out.
        int children, inactive, minColumns, maxColumns;
        bool allowEmpty;
        GridLayoutOrientation orientation;
        float aspect;
        int columns, rows;
        Vec2 cell;
    };
    // The first two cases share one tie: in 1000 x 300, ten cells give min(200, 150) = 150 with 5
    // columns, min(166.7, 150) = 150 with 6, and only 142.9 with 7. Orientation alone decides
    // between 5 and 6. In the wide case 1 and 2 columns tie at 200, and the longer side of 200
    // with aspect 2 makes a cell of 200 x 100.
    const Case cases[] = {
        {"wide, tie of 5 and 6 leans to more columns",
         1000,
         300,
         10,
         0,
         1,
         10,
         true,
         GridLayoutOrientation::Horizontal,
         1,
         6,
         2,
         {150, 150}},
        {"wide, tie of 5 and 6 leans to fewer columns",
         1000,
         300,
         10,
         0,
         1,
         10,
         true,
         GridLayoutOrientation::Vertical,
         1,
         5,
         2,
         {150, 150}},
        {"empty cells allowed: 4 columns tie with 3",
         800,
         400,
         6,
         0,
         1,
         4,
         true,
         GridLayoutOrientation::Horizontal,
         1,
         4,
         2,
         {200, 200}},
        {"no empty cells: 4 columns is not tried",
         800,
         400,
         6,
         0,
         1,
         4,
         false,
         GridLayoutOrientation::Horizontal,
         1,
         3,
         2,
         {200, 200}},
        {"inactive children do not count",
         800,
         400,
         5,
         2,
         1,
         4,
         false,
         GridLayoutOrientation::Horizontal,
         1,
         3,
         1,
         {266.66667f, 266.66667f}},
        {"wide cells", 400, 400, 4, 0, 1, 4, true, GridLayoutOrientation::Horizontal, 2, 2, 2, {200, 100}},
        {"tall cells: 2, 3 and 4 columns tie",
         400,
         400,
         4,
         0,
         1,
         4,
         true,
         GridLayoutOrientation::Horizontal,
         0.5f,
         4,
         1,
         {100, 200}},
        {"the range caps the columns",
         1000,
         300,
         10,
         0,
         1,
         3,
         true,
         GridLayoutOrientation::Horizontal,
         1,
         3,
         4,
         {75, 75}},
        {"no active child", 400, 400, 3, 3, 1, 10, true, GridLayoutOrientation::Horizontal, 1, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps one case's cell sizes and constraint from reaching the
        // next.
        GridScene scene(c.w, c.h, c.children, c.inactive);
        scene.fitter->_minColumns = c.minColumns;
        scene.fitter->_maxColumns = c.maxColumns;
        scene.fitter->_allowEmptyCells = c.allowEmpty;
        scene.fitter->_preferedLayoutOrientation = c.orientation;
        scene.fitter->_targetCellAspectRatio = c.aspect;
        // The fields are read during this call, so they must all be set before it.
        scene.fitter->FitGrid();
        EXPECT_EQ(scene.fitter->columns(), c.columns);
        EXPECT_EQ(scene.fitter->rows(), c.rows);
        EXPECT_NEAR(scene.layout()->cellSize.x, c.cell.x, 1e-3);
        EXPECT_NEAR(scene.layout()->cellSize.y, c.cell.y, 1e-3);
        // With no active child FitGrid returns before writing a constraint count, so there is none
        // to compare.
        if (c.columns > 0) {
            EXPECT_EQ(scene.layout()->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
            EXPECT_EQ(scene.layout()->constraintCount, c.columns);
        }
    }
}

TEST(AdaptiveFlexibleGridFitter, CentresTheLastRowReversedAndLeavesInactiveChildren) {
    GridScene scene(1000, 300, 12, 2);  // ten active children after two inactive ones
    RectTransform* inactive = scene.cells[0];
    // A position that no laid-out cell takes here, so any move of the inactive child would show.
    inactive->setAnchoredPosition({-77, -77});
    scene.fitter->FitGrid();
    // The positions below hold only for six columns, where ten active cells leave a last row of
    // four; stop here if the choice differs.
    ASSERT_EQ(scene.fitter->columns(), 6);
    // The first row is laid out from the left; the last four are centred with the last child leftmost.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(scene.cells[2 + i]->anchoredPosition().x, 75 + 150 * i, 1e-3);
    // The leftmost centre is 275: two missing columns give 150, half a cell 75, and half of the
    // 100 left over beside six columns 50. The others follow in steps of 150.
    const float expected[] = {725, 575, 425, 275};  // cells 8, 9, 10, 11
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(scene.cells[8 + i]->anchoredPosition().x, expected[i], 1e-3);
    // Centring changes x only: y stays at the second row's centre, one row of 150 plus half a cell
    // of 75 below the top.
    EXPECT_NEAR(scene.cells[8]->anchoredPosition().y, -225, 1e-3);
    EXPECT_EQ(inactive->anchoredPosition(), Vec2(-77, -77));
    scene.h.Step(3);  // the layout step leaves the centred row alone
    EXPECT_NEAR(scene.cells[11]->anchoredPosition().x, 275, 1e-3);

    // The centre of two rows of 150 hangs 150 below the grid's top edge... of its pivot (the lower-left).
    engine::Vec3 centre = scene.fitter->GetVisualGridCenterWorldPosition();
    EXPECT_NEAR(centre.x, scene.grid->transform()->position().x, 1e-3);
    EXPECT_NEAR(centre.y, scene.grid->transform()->position().y - 150, 1e-3);
}

TEST(AdaptiveFlexibleGridFitter, SpacingFollowsTheScreenShape) {
    GridScene scene(1000, 300, 10);
    // Must follow the GridScene constructor, which sets a square screen, and come before FitGrid,
    // which works out the spacing.
    engine::Screen::SetSize(500, 1000);  // ratio 0.5: halfway between 0.3 and 0.7
    scene.fitter->_minSpacing = 10;
    scene.fitter->_maxSpacing = 30;
    scene.fitter->FitGrid();
    // Halfway from 10 to 30 is 20, and the same value goes to both axes.
    EXPECT_NEAR(scene.layout()->spacing.x, 20, 1e-4);
    EXPECT_NEAR(scene.layout()->spacing.y, 20, 1e-4);
    // 5 columns: min((1000 - 80) / 5, (300 - 20) / 2) = 140; 6: min((1000 - 100) / 6, 140) = 140: a tie.
    EXPECT_EQ(scene.fitter->columns(), 6);
    EXPECT_NEAR(scene.layout()->cellSize.x, 140, 1e-3);
}

TEST(AdaptiveFlexibleGridFitter, NoFittingColumnCountMovesNothing) {
    GridScene scene(600, 600, 7);
    // Seven has no divisor from 2 to 6, so with empty cells ruled out each count in the range is
    // skipped.
    scene.fitter->_allowEmptyCells = false;
    scene.fitter->_minColumns = 2;
    scene.fitter->_maxColumns = 6;
    scene.layout()->cellSize = {33, 33};
    scene.h.Step();
    Vec2 before = scene.cells[6]->anchoredPosition();
    scene.fitter->FitGrid();
    EXPECT_TRUE(scene.h.log.Contains("[AdaptiveFlexibleGridFitter.FitGrid] no column count"));
    EXPECT_EQ(scene.fitter->columns(), 0);
    EXPECT_EQ(scene.layout()->cellSize, Vec2(33, 33));
    scene.h.Step();
    EXPECT_EQ(scene.cells[6]->anchoredPosition(), before);
}

TEST(AdaptiveGridFitter, FitsGivenColumnsAndRows) {
    struct Case {
        const char* what;
        bool asymmetric;
        float maxHeight;
        int columns, rows;
        Vec2 cell;
    };
    // The rectangle is 300 x 900. Two columns and three rows leave 150 x 300 for each cell: the
    // square fit takes the smaller side for both, the asymmetric one keeps them apart. With one
    // column the room is 300 x 300, and a height limit of 200 cuts only the height.
    const Case cases[] = {
        {"square", false, 1000, 1, 3, {300, 300}},
        {"asymmetric, default limits", true, 1000, 1, 3, {300, 300}},
        {"asymmetric, capped height", true, 200, 1, 3, {300, 200}},
        {"square, two columns", false, 1000, 2, 3, {150, 150}},
        {"asymmetric, two columns", true, 1000, 2, 3, {150, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::Harness h;
        engine::Screen::SetSize(1000, 1000);
        Quarrow::AdaptiveGridFitter* fitter = nullptr;
        h.BuildScene([&] {
            GameObject* grid =
                engine::test::MakeRect("grid", engine::test::MakeCanvas(), {0, 0, 300, 900}, false);
            // Differs from the UpperLeft corner that AdaptiveFlexibleGridFitter forces, so the
            // check at the end can tell that this fitter leaves the corner as it was.
            grid->AddComponent<GridLayoutGroup>()->startCorner = GridLayoutGroup::Corner::LowerRight;
            fitter = grid->AddComponent<Quarrow::AdaptiveGridFitter>();
        });
        fitter->_canBeAssymetric = c.asymmetric;
        fitter->_maxCellHeight = c.maxHeight;
        // The limits are set after the scene is built and before this call, which is given the
        // counts instead of searching for them.
        fitter->FitGrid(c.columns, c.rows);
        EXPECT_NEAR(fitter->Grid()->cellSize.x, c.cell.x, 1e-3);
        EXPECT_NEAR(fitter->Grid()->cellSize.y, c.cell.y, 1e-3);
        EXPECT_EQ(fitter->Grid()->constraintCount, c.columns);
        EXPECT_EQ(fitter->Grid()->startCorner, GridLayoutGroup::Corner::LowerRight)
            << "left as the scene set it";
    }
}

TEST(AdaptiveGridFitter, ZeroColumnsOrRowsLeaveTheGridAlone) {
    engine::test::Harness h;
    Quarrow::AdaptiveGridFitter* fitter = nullptr;
    h.BuildScene([&] {
        GameObject* grid =
            engine::test::MakeRect("grid", engine::test::MakeCanvas(), {0, 0, 300, 900}, false);
        // A recognisable size, so that a write by either rejected call would show.
        grid->AddComponent<GridLayoutGroup>()->cellSize = {40, 40};
        fitter = grid->AddComponent<Quarrow::AdaptiveGridFitter>();
    });
    // One call has no columns and the other no rows, so each zero is tested by itself.
    fitter->FitGrid(0, 3);
    fitter->FitGrid(2, 0);
    // Both calls must report: one logged line each makes two.
    EXPECT_EQ(h.log.Count("[AdaptiveGridFitter.FitGrid]"), 2);
    EXPECT_EQ(fitter->Grid()->cellSize, Vec2(40, 40));
}
