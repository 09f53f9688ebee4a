/*
 * Tests when the per-frame layout step rebuilds and when it leaves things alone, and how groups,
 * fitters and wrapped text work together. Most tests change something and call h.Step() to let the
 * step notice it; the column test rebuilds directly. Expected label sizes come from the renderer's
 * own text measure, so they don't depend on fixed font metrics.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace engine;

namespace {
struct LayoutStepTest : ::testing::Test {
    test::Harness h;
    GameObject* canvas = nullptr;
    void SetUp() override {
        Screen::SetSize(800, 600);
        canvas = test::MakeCanvas();
    }
};

// The renderer's measure of a label, as its layout sizes use it.
Vec2 Measure(const std::string& text, const TextStyle& style, float width) {
    return CanvasDrawPass::renderer()->Text().Layout().Measure(text, style, width);
}

// The starting 100 by 10 rectangle is a placeholder that the layouts under test replace.
Text* AddLabel(GameObject* parent, const std::string& words, int size) {
    GameObject* go = CreateUIObject("Label", parent, {100, 10});
    auto* text = go->AddComponent<Text>();
    text->text = words;
    text->fontSize = size;
    return text;
}
}  // namespace

TEST_F(LayoutStepTest, TheStepRebuildsOnlyWhenWhatTheLayoutDependsOnChanges) {
    GameObject* row = test::MakeRect("Row", canvas, {0, 0, 400, 100}, false);
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    // The children keep their 50 by 50 size, so the expected positions are plain sums of widths.
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    GameObject* first = CreateUIObject("First", row, {50, 50});
    CreateUIObject("Second", row, {50, 50});
    h.Step();
    EXPECT_EQ(test::FromTopLeft(first).min(), (Vec2{0, 0}));

    auto* moved = RectTransform::Of(first);
    // Anchored y grows upwards while FromTopLeft measures downwards, so + 30 here reads as -30
    // below.
    moved->setAnchoredPosition(moved->anchoredPosition() + Vec2{0, 30});  // as a tween would
    h.Step(3);
    EXPECT_EQ(test::FromTopLeft(first).min(), (Vec2{0, -30})) << "a settled layout is left alone";

    // Settings are among the compared inputs, so this needs no explicit mark. The rebuild also
    // undoes the shift in y, because it places children on both axes.
    g->reverseArrangement = true;
    h.Step();
    EXPECT_EQ(test::FromTopLeft(first).min(), (Vec2{50, 0}));

    moved->setAnchoredPosition({});
    // Position is not a compared input, so without this mark the step would leave the child at its
    // new place. Passing the child is enough: the mark climbs to the row.
    LayoutRebuilder::MarkLayoutForRebuild(moved);
    h.Step();
    EXPECT_EQ(test::FromTopLeft(first).min(), (Vec2{50, 0}));

    GameObject* third = CreateUIObject("Third", row, {20, 50});
    h.Step();
    // The new child changes the inputs. In reversed order Third takes 0 to 20, Second 20 to 70,
    // and First starts at 70.
    EXPECT_EQ(test::FromTopLeft(first).min(), (Vec2{70, 0}));
    EXPECT_EQ(test::FromTopLeft(third).min(), (Vec2{0, 0}));
}

// A row's rebuild stops at a child that no layout controls; a grid further down is its own root and is
// laid out in the same frame, not taken as settled by the row's rebuild.
TEST_F(LayoutStepTest, ALayoutUnderAnUncontrolledChildIsLaidOutWhenItsOuterLayoutRebuildsToo) {
    GameObject* row = test::MakeRect("Row", canvas, {0, 0, 400, 100}, false);
    auto* g = row->AddComponent<HorizontalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = false;
    // The holder has no layout component, which is what cuts the row's walk off from the inner
    // group.
    GameObject* holder = CreateUIObject("Holder", row, {300, 100});
    GameObject* inner = CreateUIObject("Inner", holder, {300, 100});
    // Stretched anchors with a zero sizeDelta give the inner group exactly its holder's size.
    RectTransform::Of(inner)->setAnchors({0, 0}, {1, 1});
    RectTransform::Of(inner)->setSizeDelta({0, 0});
    auto* cells = inner->AddComponent<HorizontalLayoutGroup>();
    cells->childControlWidth = cells->childControlHeight = false;
    cells->childForceExpandWidth = cells->childForceExpandHeight = false;
    GameObject* a = CreateUIObject("A", inner, {40, 40});
    GameObject* b = CreateUIObject("B", inner, {40, 40});
    h.Step();
    // Comparing the two cells cancels out wherever the row put the holder. With no spacing, B
    // starts one 40 px width after A.
    EXPECT_EQ(test::FromTopLeft(b).min().x - test::FromTopLeft(a).min().x, 40);
}

TEST_F(LayoutStepTest, AFittedLabelGrowsWithItsTextNextFrame) {
    Text* label = AddLabel(canvas, "Hello", 20);
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    // Both axes follow the preferred size, so the label's rectangle should match its measured text
    // exactly.
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    h.Step();
    Vec2 hello = Measure(label->text, label->style(), 0);
    EXPECT_GT(hello.x, 20);
    EXPECT_EQ(label->rectTransform()->rect().size(), hello);
    // Nothing is marked here: the new text alters the label's preferred size, which the step picks
    // up by comparing inputs.
    label->text = "Hello there";
    h.Step();
    Vec2 longer = label->rectTransform()->rect().size();
    EXPECT_GT(longer.x, hello.x);
    EXPECT_EQ(longer.y, hello.y);

    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    // Ten pixels less than the text needs forces a wrap. The zero height is overwritten by the
    // vertical fit, which still applies.
    label->rectTransform()->setSizeDelta({longer.x - 10, 0});
    h.Step();
    // The height has to be measured at the narrowed width, which works because widths are settled
    // before heights.
    EXPECT_EQ(label->rectTransform()->rect().height, Measure(label->text, label->style(), longer.x - 10).y);
    EXPECT_GT(label->rectTransform()->rect().height, 1.5f * hello.y) << "wrapped on two lines";
}

TEST_F(LayoutStepTest, AColumnOfLabelsWithAFitterWrapsThemAtTheColumnWidth) {
    GameObject* column = test::MakeRect("Column", canvas, {0, 0, 60, 10}, false);
    auto* g = column->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    g->spacing = 4;
    // Only the height is fitted. The width stays 60, and the group, which controls and expands
    // child widths by default, passes it on to the labels.
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* first = AddLabel(column, "one two three", 20);
    Text* second = AddLabel(column, "four", 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(column));
    float firstHeight = Measure(first->text, first->style(), 60).y;
    float secondHeight = Measure(second->text, second->style(), 60).y;
    // Three wrapped lines against one; 2.5 leaves room for line spacing in the measure.
    EXPECT_GT(firstHeight, 2.5f * secondHeight) << "a line a word";
    // The initial height of 10 is gone: the fitter, which runs before the group on the same
    // object, took the sum of both labels and the 4 px gap.
    EXPECT_EQ(RectTransform::Of(column)->rect().size(), (Vec2{60, firstHeight + 4 + secondHeight}));
    EXPECT_EQ(test::FromTopLeft(second->gameObject()), (Rect{0, firstHeight + 4, 60, secondHeight}));
}

TEST_F(LayoutStepTest, AspectRatioFitterModes) {
    GameObject* frame = test::MakeRect("Frame", canvas, {0, 0, 400, 200}, false);
    GameObject* pic = test::MakeRect("Picture", frame, {0, 0, 100, 100}, false);
    RectTransform::Of(pic)->setPivot({0.5f, 0.5f});
    auto* fitter = pic->AddComponent<AspectRatioFitter>();
    // Width over height: 100 wide goes with 200 high.
    fitter->aspectRatio = 0.5f;
    using Mode = AspectRatioFitter::AspectMode;
    // In a 400 by 200 parent, fitting is limited by the height, giving 200 * 0.5 = 100 wide.
    // Enveloping must cover the full width, giving 400 / 0.5 = 800 high.
    struct Case {
        Mode mode;
        Vec2 size;
    } cases[] = {{Mode::WidthControlsHeight, {100, 200}},
                 {Mode::HeightControlsWidth, {100, 200}},
                 {Mode::FitInParent, {100, 200}},
                 {Mode::EnvelopeParent, {400, 800}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Anchors and size are reset for each case so that what one mode set does not carry over
        // into the next.
        RectTransform::Of(pic)->setAnchors({0, 0}, {0, 0});
        RectTransform::Of(pic)->setSizeDelta({100, 200});
        // The side that the mode should derive starts out wrong, 30 in both cases, so the expected
        // size appears only if the fitter corrects it.
        if (c.mode == Mode::HeightControlsWidth) RectTransform::Of(pic)->setSizeDelta({30, 200});
        if (c.mode == Mode::WidthControlsHeight) RectTransform::Of(pic)->setSizeDelta({100, 30});
        fitter->aspectMode = c.mode;
        h.Step();
        EXPECT_EQ(RectTransform::Of(pic)->rect().size(), c.size);
    }
    // Still in the last case, EnvelopeParent: the 400 by 800 picture overflows equally above and
    // below the frame.
    EXPECT_EQ(test::FromTopLeft(pic).center(), (Vec2{200, 100}));  // centred on the parent
    fitter->aspectRatio = 0;
    // Called directly, without a step, to check that a zero ratio is reported in the log.
    fitter->UpdateRect();
    EXPECT_TRUE(h.log.Contains("[AspectRatioFitter.UpdateRect]"));
}
