// One headless 1920x1080 frame of a busy scene: 500 sprites (emoji and shapes, 48 to 96 pixels,
// a fifth tinted, every fiftieth turned) and 100 labels already cached. The steady case is a scene
// at rest; the changing case gives every sprite a new size each frame, as if all were tweening.
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.hpp"

namespace {

using namespace engine;

void DrawScene(benchmark::State& state, bool sizesChange) {
    Renderer renderer("assets");
    renderer.InitHeadless(1920, 1080);
    renderer.Sprites().LoadManifest("sprites.json");
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& name : renderer.Sprites().Names())
        sprites.push_back(renderer.Sprites().Get(name));
    TextStyle style{.fontSize = 32, .color = Color::White(), .alignment = TextAnchor::MiddleCenter};
    std::vector<std::string> labels;
    for (int i = 0; i < 100; ++i) labels.push_back("Label " + std::to_string(i));
    constexpr float kSizes[] = {48, 64, 80, 96};
    int frameIndex = 0;
    auto frame = [&] {
        renderer.BeginFrame(Color::Hex(0x87CEEB));
        for (int i = 0; i < 500; ++i) {
            float size = kSizes[(i / 12) % 4] + (sizesChange ? static_cast<float>((frameIndex + i) % 9) : 0);
            Rect rect{static_cast<float>((i * 173) % 1800), static_cast<float>((i * 97) % 960), size, size};
            DrawOptions options;
            if (i % 5 == 0) options.tint = Color(1, 0.8f, 0.8f, 0.9f);
            if (i % 50 == 0) options.rotation = 15.0f * (i % 7);
            renderer.DrawSprite(sprites[i % sprites.size()].get(), rect, options);
        }
        for (int i = 0; i < 100; ++i) {
            Rect rect{static_cast<float>((i % 10) * 190), static_cast<float>((i / 10) * 105), 180, 50};
            renderer.DrawText(labels[i], rect, style);
        }
        renderer.EndFrame();
        ++frameIndex;
    };
    // Ten frames make the label pictures and the sprites' copies at their steady sizes.
    for (int i = 0; i < 10; ++i) frame();
    for (auto _ : state) frame();
    state.counters["labels_cached"] = static_cast<double>(renderer.Text().CachedCount());
}

void BM_RenderFrameSteady(benchmark::State& state) {
    DrawScene(state, false);
}
void BM_RenderFrameSizesChanging(benchmark::State& state) {
    DrawScene(state, true);
}
BENCHMARK(BM_RenderFrameSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameSizesChanging)->Unit(benchmark::kMillisecond);

}  // namespace
