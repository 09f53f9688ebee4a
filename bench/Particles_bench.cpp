// One frame of a particle system holding 1,000 live particles, with gravity and the colour and size
// over lifetime modules on: the per-frame cost of a full confetti burst.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace {
void BM_ParticleSystemFrame1000(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    auto* ps = engine::GameObject::Create("Confetti")->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 1e9f;  // they must stay alive for every iteration
    ps->main.gravityModifier = 1;
    ps->main.maxParticles = 1000;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = engine::Gradient({{engine::Color(1, 0, 0), 0}, {engine::Color(0, 0, 1), 1}},
                                                   {{1, 0}, {1, 0.8f}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::Curve({{0, 0.2f}, {0.3f, 1}, {1, 0}});
    ps->Emit(1000);
    for (auto _ : state) {
        ps->Simulate(1.0f / 60);
        benchmark::DoNotOptimize(ps->particles().data());
    }
    if (ps->particleCount() != 1000) state.SkipWithError("particles died during the run");
    state.SetItemsProcessed(state.iterations() * ps->particleCount());
    engine::Engine::Reset();
}
BENCHMARK(BM_ParticleSystemFrame1000);
}  // namespace
