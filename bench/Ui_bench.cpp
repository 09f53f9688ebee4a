// Cost of the UI's per-frame work on a full menu screen: hits under a finger, the layout step when
// nothing changed (its change check, also over a column of labels) and when a layout rebuilds, and
// drawing the canvas.
#include <benchmark/benchmark.h>

#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace {
using namespace engine;

// A 1280 × 720 canvas with a grid of `cells` buttons, each a panel with a label.
RectTransform* Menu(int cells) {
    Engine::Reset();
    Screen::SetSize(1280, 720);
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* grid = CreateUIObject("Grid", canvas, {1200, 700});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // If rows wrap at the grid's width of 1200, 11 cells fit, since 11 * 100 + 10 * 8 = 1180. The
    // 100 cells of the benchmarks then make 10 rows, 10 * 60 + 9 * 8 = 672 high, within the 700
    // available.
    layout->cellSize = {100, 60};
    layout->spacing = {8, 8};
    for (int i = 0; i < cells; ++i) {
        GameObject* cell = CreateUIObject("Cell", grid);
        cell->AddComponent<Image>()->color = Color::Hex(0x3366ff);
        GameObject* label = CreateUIObject("Label", cell, {100, 60});
        auto* text = label->AddComponent<Text>();
        text->text = "Item " + std::to_string(i);
        // Each label is as large as its cell, so without this it would be a second target over
        // every panel.
        text->raycastTarget = false;
    }
    // Places the cells now, because the benchmarks call single steps and never run a whole engine
    // frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(grid));
    return RectTransform::Of(grid);
}

// The point is the middle of the 1280 × 720 screen.
void BM_RaycastAll(benchmark::State& state) {
    Menu(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::current().RaycastAll({640, 360}));
    Engine::Reset();
}
BENCHMARK(BM_RaycastAll)->Arg(100)->Unit(benchmark::kMicrosecond);

// Nothing is touched between iterations, so the loop times the check of a layout that Menu has
// already built.
void BM_LayoutStepSettled(benchmark::State& state) {
    Menu(static_cast<int>(state.range(0)));
    for (auto _ : state) LayoutRebuilder::Update();
    Engine::Reset();
}
BENCHMARK(BM_LayoutStepSettled)->Arg(100)->Unit(benchmark::kMicrosecond);

// Forcing the rebuild repeats the full layout in each iteration, although no cell has changed. The
// grid pointer is used only before Reset.
void BM_LayoutRebuild(benchmark::State& state) {
    RectTransform* grid = Menu(static_cast<int>(state.range(0)));
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    Engine::Reset();
}
BENCHMARK(BM_LayoutRebuild)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DrawMenu(benchmark::State& state) {
    Renderer renderer("assets");
    renderer.InitHeadless(1280, 720);
    // The draw pass holds a plain pointer to this local renderer, so it must be cleared before the
    // function returns, or it would dangle. The objects are reset first, while the renderer is
    // still set.
    CanvasDrawPass::SetRenderer(&renderer);
    Menu(static_cast<int>(state.range(0)));
    for (auto _ : state) CanvasDrawPass::RenderFrame(renderer);
    Engine::Reset();
    CanvasDrawPass::SetRenderer(nullptr);
}
BENCHMARK(BM_DrawMenu)->Arg(100)->Unit(benchmark::kMillisecond);

// A column of labels sized by a fitter: the change check measures every label.
void BM_LayoutStepSettledLabels(benchmark::State& state) {
    Renderer renderer("assets");
    renderer.InitHeadless(1280, 720);
    CanvasDrawPass::SetRenderer(&renderer);
    Engine::Reset();
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* column = CreateUIObject("Column", canvas, {300, 700});
    column->AddComponent<VerticalLayoutGroup>();
    // The column's height follows the preferred heights of its labels, which is why the check has
    // to measure their text.
    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < state.range(0); ++i)
        CreateUIObject("Label", column)->AddComponent<Text>()->text =
            "A label of a few words " + std::to_string(i);
    // The first update does the initial layout outside the timing, leaving only settled checks in
    // the loop.
    LayoutRebuilder::Update();
    for (auto _ : state) LayoutRebuilder::Update();
    Engine::Reset();
    CanvasDrawPass::SetRenderer(nullptr);
}
BENCHMARK(BM_LayoutStepSettledLabels)->Arg(30)->Unit(benchmark::kMicrosecond);
}  // namespace
