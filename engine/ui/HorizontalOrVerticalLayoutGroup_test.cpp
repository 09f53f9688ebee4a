/*
 * Checks row and column layout by rebuilding a small fixture at once and comparing child
 * rectangles with hand-worked numbers. The fixture builds a 400 by 100 row of three items; a test
 * adds one group through AddGroup, changes settings and calls ExpectItems, which rebuilds before
 * it compares. Sizes reported by the group are read after a rebuild, since that is what computes
 * them.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace engine;

namespace {
struct LayoutGroupTest : ::testing::Test {
    test::Harness h;
    GameObject* row = nullptr;
    std::vector<GameObject*> items;
    void SetUp() override {
        Screen::SetSize(800, 600);
        row = test::MakeRect("Row", test::MakeCanvas(), {0, 0, 400, 100}, false);
        // The weights 0, 1 and 2 give each item a different share of surplus width.
        struct Sizes {
            float preferred, flexible;
        } sizes[] = {{50, 0}, {100, 1}, {50, 2}};
        for (auto [preferred, flexible] : sizes) {
            // The 40 by 40 size matters when the group leaves sizes alone. In a row that controls
            // them the height becomes the preferred 30, so the two cases can't be confused.
            GameObject* item = CreateUIObject("Item" + std::to_string(items.size()), row, {40, 40});
            auto* e = item->AddComponent<LayoutElement>();
            e->setMinWidth(20);
            e->setPreferredWidth(preferred);
            e->setFlexibleWidth(flexible);
            e->setPreferredHeight(30);
            items.push_back(item);
        }
    }
    template <class Group>
    Group* AddGroup() {
        auto* g = row->AddComponent<Group>();
        g->padding = {10, 10, 5, 5};
        g->spacing = 10;
        // Both default to true, which would raise the flexible weights.
        g->childForceExpandWidth = g->childForceExpandHeight = false;
        return g;
    }
    // Entries follow creation order, not placement order, and y grows downwards.
    void ExpectItems(const std::vector<Rect>& expected) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            Rect r = test::FromTopLeft(items[i]);
            EXPECT_NEAR(r.x, expected[i].x, 0.01);
            EXPECT_NEAR(r.y, expected[i].y, 0.01);
            EXPECT_NEAR(r.width, expected[i].width, 0.01);
            EXPECT_NEAR(r.height, expected[i].height, 0.01);
        }
    }
};
}  // namespace

TEST_F(LayoutGroupTest, ARowSharesTheSurplusByFlexibilityOrShrinksTowardsTheMinimum) {
    auto* g = AddGroup<HorizontalLayoutGroup>();
    // The inner width is 380. Preferred widths and gaps take 50 + 100 + 50 + 20 = 220, and the
    // remaining 160 is split 0:1:2.
    ExpectItems({{10, 5, 50, 30},
                 {70, 5, 100 + 160 / 3.0f, 30},
                 {70 + 10 + 100 + 160 / 3.0f, 5, 50 + 320 / 3.0f, 30}});
    EXPECT_FLOAT_EQ(g->preferredWidth(), 240);
    EXPECT_FLOAT_EQ(g->minWidth(), 100);
    EXPECT_FLOAT_EQ(g->flexibleWidth(), 3);
    // Across the row's direction the tallest child counts, not the sum: 30 + 5 + 5.
    EXPECT_FLOAT_EQ(g->preferredHeight(), 40);

    g->childForceExpandWidth = true;  // every child at least 1 flexible: 160 shared 1:1:2
    ExpectItems({{10, 5, 90, 30}, {110, 5, 140, 30}, {260, 5, 130, 30}});

    g->childForceExpandWidth = false;
    RectTransform::Of(row)->setSizeDelta({150, 100});  // between the minimum (100) and preferred (240) sums
    // The row is 50 px above its minimum in a range of 140, so each child moves the same fraction
    // from minimum to preferred: about 30.7 and 48.6 px.
    float t = 50.0f / 140.0f;
    float a = 20 + 30 * t, b = 20 + 80 * t;
    ExpectItems({{10, 5, a, 30}, {20 + a, 5, b, 30}, {30 + a + b, 5, a, 30}});
}

TEST_F(LayoutGroupTest, UncontrolledChildrenKeepTheirSizeAndAreAligned) {
    auto* g = AddGroup<HorizontalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = false;
    g->childAlignment = TextAnchor::MiddleCenter;
    // Three 40 px children and two gaps: 140 of 380 inner pixels, centred.
    ExpectItems({{130, 30, 40, 40}, {180, 30, 40, 40}, {230, 30, 40, 40}});
    // All the slack now goes before the children: 10 + 240 = 250 across and 5 + (90 - 40) = 55
    // down.
    g->childAlignment = TextAnchor::LowerRight;
    ExpectItems({{250, 55, 40, 40}, {300, 55, 40, 40}, {350, 55, 40, 40}});
}

TEST_F(LayoutGroupTest, ReversedRowsStartWithTheLastChildAndIgnoredOrInactiveChildrenAreSkipped) {
    auto* g = AddGroup<HorizontalLayoutGroup>();
    g->reverseArrangement = true;
    ExpectItems({{10 + 50 + 320 / 3.0f + 10 + 100 + 160 / 3.0f + 10, 5, 50, 30},
                 {10 + 50 + 320 / 3.0f + 10, 5, 100 + 160 / 3.0f, 30},
                 {10, 5, 50 + 320 / 3.0f, 30}});
    g->reverseArrangement = false;
    items[1]->GetComponent<LayoutElement>()->setIgnoreLayout(true);
    items[2]->SetActive(false);
    // An arbitrary position: finding it unchanged after the rebuild shows that the ignored item
    // was not placed.
    RectTransform::Of(items[1])->setAnchoredPosition({7, -7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
    EXPECT_EQ(RectTransform::Of(items[1])->anchoredPosition(), (Vec2{7, -7}));
    // One child remains, so no spacing is counted: 50 + 10 + 10.
    EXPECT_FLOAT_EQ(g->preferredWidth(), 70);
}

TEST_F(LayoutGroupTest, AColumnStacksTopDownAndStretchesFlexibleChildrenAcross) {
    auto* g = AddGroup<VerticalLayoutGroup>();
    RectTransform::Of(row)->setSizeDelta({200, 300});
    items[1]->GetComponent<LayoutElement>()->setFlexibleHeight(1);
    items[0]->GetComponent<LayoutElement>()->setFlexibleWidth(0);
    // Heights: 30 each preferred, the 180 px surplus all to the flexible middle one. Widths: the
    // flexible ones fill the 180 inner pixels, the other stays at its preferred 50.
    ExpectItems({{10, 5, 50, 30}, {10, 45, 180, 210}, {10, 265, 180, 30}});
    EXPECT_FLOAT_EQ(g->preferredHeight(), 5 + 30 * 3 + 20 + 5);
}
