// Cost of one TweenManager::Update with 10,000 running tweens; the goal is under 2 ms in Release.
// The tweens loop for ever so that every iteration measures the same live set.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

void RunFrames(benchmark::State& state) {
    for (auto _ : state) engine::TweenManager::Update(kFrame, kFrame);
    engine::TweenManager::Reset();
}

// Plain float tweens, as a screen full of fades and moves.
void TweenManagerUpdate_Floats(benchmark::State& state) {
    engine::TweenManager::Reset();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f + 0.1f * (i % 7))
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    RunFrames(state);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(TweenManagerUpdate_Floats)->Unit(benchmark::kMicrosecond);

// Vec3 tweens with callbacks, a fifth of them inside two-step sequences.
void TweenManagerUpdate_Mixed(benchmark::State& state) {
    engine::TweenManager::Reset();
    std::vector<engine::Vec3> values(kTweens);
    int updates = 0;
    for (int i = 0; i < kTweens; i += 5) {
        for (int j = i; j < i + 3; ++j) {
            engine::Vec3* v = &values[j];
            engine::Tween::To([v] { return *v; }, [v](engine::Vec3 x) { *v = x; }, engine::Vec3(1, 2, 3),
                              0.7f)
                ->SetEase(engine::Ease::OutBack)
                ->SetLoops(-1, engine::LoopType::Restart)
                ->OnUpdate([&updates] { ++updates; });
        }
        auto sequence = engine::Sequence::Create();
        for (int j = i + 3; j < i + 5; ++j) {
            engine::Vec3* v = &values[j];
            sequence->Append(engine::Tween::To([v] { return *v; }, [v](engine::Vec3 x) { *v = x; },
                                               engine::Vec3(3, 2, 1), 0.5f));
        }
        sequence->SetLoops(-1, engine::LoopType::Yoyo);
    }
    RunFrames(state);
    benchmark::DoNotOptimize(values.data());
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(TweenManagerUpdate_Mixed)->Unit(benchmark::kMicrosecond);

}  // namespace
