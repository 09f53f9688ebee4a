// Cost of one frame of the core: per-frame steps of many objects, many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace {
// Gives each object a minimal Update, so the engine's own stepping makes up most of the frame.
// Wait never returns: after each wait it starts another.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1; }
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds(1000);
    }
};

// The one frame run at the end keeps first-frame work out of the timed loops.
void Populate(int count, bool routines) {
    engine::Engine::Reset();
    for (int i = 0; i < count; ++i) {
        auto* s = engine::GameObject::Create("spinner")->AddComponent<Spinner>();
        if (routines) s->StartCoroutine(s->Wait());
    }
    engine::Engine::Frame(1.0f / 60);
}

void BM_FrameWithObjects(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)), false);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 1000-second wait spans about 60,000 frames of 1/60 s, so nearly every timed frame finds the
// routines still waiting.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)), true);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
