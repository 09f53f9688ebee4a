// What the frame buffer's blits cost per drawn pixel (items per second are pixels): an opaque picture
// at its own size, a translucent one plain and tinted, a backdrop stretched over the frame, and a
// translucent sprite grown and shrunk (as the menu's icons and particles are while they move).
#include <benchmark/benchmark.h>

#include "engine/render/FrameBuffer.hpp"

namespace {

using namespace engine;

// A disc on transparency, with a soft edge: a sprite's wide transparent margins and its blended rim.
PixelImage Disc(int size) {
    PixelImage disc(size, size);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            disc.Row(y)[x] = PixelImage::Premultiply(Color32::From(Color(1, 0.6f, 0.2f, cover)));
        }
    return disc;
}

PixelImage Gradient(int width, int height) {
    PixelImage sky(width, height);
    for (int y = 0; y < height; ++y)
        std::fill(sky.Row(y), sky.Row(y) + width,
                  PixelImage::Premultiply(Color32::From(Color(0.4f, 0.7f + 0.3f * y / height, 1, 1))));
    return sky;
}

void Run(benchmark::State& state, const PixelImage& picture, IntRect at, bool scaled,
         Color tint = Color::White()) {
    FrameBuffer frame(1280, 720);
    frame.Clear(Color::White());
    for (auto _ : state) {
        if (scaled)
            frame.BlitScaled(picture, picture.Bounds(), at, tint);
        else
            frame.Blit(picture, picture.Bounds(), at.x, at.y, tint);
        benchmark::DoNotOptimize(frame.Image().Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * at.Intersect({0, 0, 1280, 720}).width *
                            at.Intersect({0, 0, 1280, 720}).height);
}

void BM_BlitOpaque(benchmark::State& state) {
    Run(state, Gradient(1280, 720), {0, 0, 1280, 720}, false);
}
void BM_BlitTranslucent(benchmark::State& state) {
    Run(state, Disc(280), {100, 100, 280, 280}, false);
}
void BM_BlitTinted(benchmark::State& state) {
    Run(state, Disc(280), {100, 100, 280, 280}, false, Color(1, 0.5f, 0.8f, 0.9f));
}
void BM_BlitScaledBackdrop(benchmark::State& state) {
    Run(state, Gradient(64, 256), {0, 0, 1280, 720}, true);
}
void BM_BlitScaledGrown(benchmark::State& state) {
    Run(state, Disc(134), {100, 100, 280, 280}, true);
}
void BM_BlitScaledShrunk(benchmark::State& state) {
    Run(state, Disc(256), {100, 100, 180, 180}, true);
}
BENCHMARK(BM_BlitOpaque);
BENCHMARK(BM_BlitTranslucent);
BENCHMARK(BM_BlitTinted);
BENCHMARK(BM_BlitScaledBackdrop);
BENCHMARK(BM_BlitScaledGrown);
BENCHMARK(BM_BlitScaledShrunk);

}  // namespace
