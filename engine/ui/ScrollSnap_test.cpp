/*
 * Checks ScrollSnap's paging over a real ScrollRect, using simulated drags and frames. Build makes
 * the scene as a row or a column, runs one frame so that the starting panel is placed, and
 * collects every settled notice as a (centred, previous) pair. The tests then compare exact
 * content positions with the 220 px row step or the 170 px column step, and the list of notices
 * with what each move should raise.
 */
#include "engine/ui/ScrollSnap.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ScrollRect.hpp"

using namespace engine;

namespace {
// A 300 × 200 view at (100, 100) over four 200 × 150 panels 20 px apart: in a row panel i is centred
// when the content sits at -220·i, in a column at 170·i.
struct ScrollSnapTest : ::testing::Test {
    test::Harness h;
    ScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::pair<int, int>> settled;

    void Build(bool vertical, int start = 0) {
        Screen::SetSize(800, 600);
        h.BuildScene([&] {
            GameObject* view = test::MakeRect("View", test::MakeCanvas(), {100, 100, 300, 200});
            content = RectTransform::Of(CreateUIObject("Content", view));
            for (int i = 0; i < 4; ++i)
                CreateUIObject("Panel" + std::to_string(i), content->gameObject(), {200, 150});
            // The ScrollRect and its content are in place before ScrollSnap is added, so Awake
            // finds this one instead of adding another.
            view->AddComponent<ScrollRect>()->content = content;
            snap = view->AddComponent<ScrollSnap>();
            // These settings must be made before the first frame, because Start reads the axis and
            // the starting panel once.
            snap->vertical = vertical;
            snap->spacing = 20;
            snap->startingPanel = start;
            snap->onPanelSettled.Add(
                [this](int centred, int previous) { settled.emplace_back(centred, previous); });
        });
        h.Step();
    }
    float x() const { return content->anchoredPosition().x; }
};
using Settled = std::vector<std::pair<int, int>>;
}  // namespace

TEST_F(ScrollSnapTest, StartsOnItsStartingPanelWithoutASettledNotice) {
    Build(false, 1);
    h.Step(10);
    EXPECT_FLOAT_EQ(x(), -220);
    EXPECT_EQ(snap->CurrentPanel(), 1);
    EXPECT_EQ(snap->panelCount(), 4);
    EXPECT_TRUE(settled.empty());
    // Half a view at each end and three 220 px steps between the first and last centres, 960 px in
    // all.
    EXPECT_EQ(content->rect().width, 150 + 3 * 220 + 150);
}

TEST_F(ScrollSnapTest, GoToPanelGlidesThereAndSettlesOnce) {
    Build(false, 1);
    snap->GoToPanel(3);
    h.Step();
    // One frame in, the content has left panel 1 but not yet reached panel 3 at -660.
    EXPECT_LT(x(), -220);
    EXPECT_GT(x(), -660);
    EXPECT_TRUE(h.StepUntil([&] { return !settled.empty(); }, 3));
    EXPECT_FLOAT_EQ(x(), -660);
    h.Step(30);
    // The previous index is 1 although the starting panel raised no notice. The 30 extra frames
    // show that the notice is not repeated.
    EXPECT_EQ(settled, (Settled{{3, 1}}));

    snap->GoToPanel(0, false);
    // Without animation the content is moved inside the call, before any frame has run; only the
    // notice comes later.
    EXPECT_FLOAT_EQ(x(), 0);
    h.Step(5);
    EXPECT_EQ(settled, (Settled{{3, 1}, {0, 3}}));
    snap->GoToPanel(9);
    // Index 9 is clamped to the last panel, and a warning is logged.
    EXPECT_EQ(snap->targetPanel(), 3);
    EXPECT_TRUE(h.log.Contains("[ScrollSnap.GoToPanel] panel 9"));
}

TEST_F(ScrollSnapTest, LetGoItSnapsToTheNearestPanelWhereItsSpeedWouldCarryIt) {
    Build(false);
    // The content moves about 140 px after the 10 px threshold, and 150 px/s would carry it some
    // 75 px more. That ends near -215, next to panel 1 at -220.
    h.Drag(350, 200, 200, 200, 1.0f);  // a slow 150 px swipe to the left
    EXPECT_TRUE(h.StepUntil([&] { return snap->isSettled(); }, 3));
    h.Step();
    EXPECT_EQ(settled, (Settled{{1, 0}}));
    EXPECT_FLOAT_EQ(x(), -220);

    // About 30 px of travel and 20 px of carry stay well under the 110 px halfway mark, so the
    // view returns and reports the same index twice.
    h.Drag(200, 200, 240, 200, 1.0f);  // not far enough: back where it was
    h.StepSeconds(2);
    EXPECT_EQ(settled.back(), (std::pair<int, int>{1, 1}));
    EXPECT_FLOAT_EQ(x(), -220);

    // The pointer covers 280 px in 0.1 s; at 2800 px/s the carry is about 1400 px, far past the
    // end, so the target is clamped to panel 3.
    h.Drag(390, 200, 110, 200, 0.1f);  // a fling goes further than one panel
    h.StepSeconds(3);
    EXPECT_GE(settled.back().first, 3);
}

TEST_F(ScrollSnapTest, HardSnappingMovesOnePanelPerSwipe) {
    Build(false);
    snap->hardSnap = true;
    // The same fling that crosses several panels with soft snapping moves on by exactly one here.
    h.Drag(390, 200, 110, 200, 0.1f);
    h.StepSeconds(3);
    EXPECT_EQ(settled, (Settled{{1, 0}}));
    h.Drag(390, 200, 110, 200, 0.1f);
    h.StepSeconds(3);
    EXPECT_EQ(settled.back(), (std::pair<int, int>{2, 1}));
    // Of the 20 px about 10 are left after the drag threshold, less than the 30 needed, so panel 2
    // settles again.
    h.Drag(110, 200, 130, 200, 0.3f);  // shorter than swipeDistance past the threshold
    h.StepSeconds(3);
    EXPECT_EQ(settled.back(), (std::pair<int, int>{2, 2}));
    EXPECT_FLOAT_EQ(x(), -440);
}

TEST_F(ScrollSnapTest, DraggingCanBeSwitchedOff) {
    Build(false);
    snap->SetDraggingEnabled(false);
    h.Drag(390, 200, 110, 200, 0.3f);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(x(), 0);
    // A refused drag never starts a glide, so not even a notice for the unchanged panel is raised.
    EXPECT_TRUE(settled.empty());
    EXPECT_FALSE(snap->draggingEnabled());
    snap->SetDraggingEnabled(true);
    h.Drag(390, 200, 110, 200, 0.3f);
    h.StepSeconds(2);
    EXPECT_FALSE(settled.empty());
}

TEST_F(ScrollSnapTest, EveryPanelIsPassedToTheTransitionHookWithItsDistanceAndScaled) {
    Build(false, 1);
    snap->scaleEffect = true;
    snap->minScale = 0.5f;
    std::map<std::string, float> distance;
    snap->onItemTransition.Add([&distance](RectTransform* panel, float d) { distance[panel->name()] = d; });
    h.Step();
    // Distances are (i - 1) × 220 with panel 1 centred: negative for earlier panels, positive for
    // later ones.
    EXPECT_EQ(distance, (std::map<std::string, float>{
                            {"Panel0", -220}, {"Panel1", 0}, {"Panel2", 220}, {"Panel3", 440}}));
    auto scale = [&](int i) { return snap->Panels()[i]->localScale().x; };
    EXPECT_FLOAT_EQ(scale(1), 1);
    EXPECT_FLOAT_EQ(scale(0), 0.5f);
    // Panel 3 is two steps away but no smaller than panel 0, as the scale stops falling after one
    // step.
    EXPECT_FLOAT_EQ(scale(3), 0.5f);
    snap->GoToPanel(2);
    // Two frames catch the glide halfway, with panel 1 shrinking and panel 2 still on its way to
    // the centre.
    h.Step(2);
    EXPECT_GT(scale(1), 0.5f);
    EXPECT_LT(scale(1), 1);
    EXPECT_GT(distance["Panel2"], 0);
    EXPECT_LT(distance["Panel2"], 220);
    snap->maxScale = 1.5f;
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(scale(2), 1.5f) << "the centred panel at the maximum";
    EXPECT_FLOAT_EQ(scale(1), 0.5f);
}

TEST_F(ScrollSnapTest, AColumnRunsTopDown) {
    Build(true);
    snap->GoToPanel(2, false);
    h.Step();
    // 20 px gaps between 150 px panels; the first centred at the view's middle (100 down).
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2 * 170);
    EXPECT_EQ(snap->CurrentPanel(), 2);
    std::vector<float> distances;
    snap->onItemTransition.Add([&distances](RectTransform*, float d) { distances.push_back(d); });
    h.Step();
    EXPECT_EQ(distances, (std::vector<float>{-340, -170, 0, 170}));
    // About 100 px of travel and 110 px of carry take the content from 340 to around 550, nearest
    // to panel 3 at 510.
    h.Drag(250, 150, 250, 260, 0.5f);  // up the screen: on down the column
    h.StepSeconds(2);
    EXPECT_EQ(settled.back().first, 3);
}
