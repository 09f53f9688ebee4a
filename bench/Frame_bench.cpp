// What a frame of the app's own scenes costs to render and present in a window: the menu standing
// still, the menu while it moves (its first seconds after it opens), and a celebration's balloons,
// confetti and labels. The app runs as it does for a parent: splash, start-up scene, menu; only the
// render step (drawing what changed and showing it) is timed, each iteration one frame at 60 a second.
// A window opens where there is a video driver (an X server, or SDL_VIDEODRIVER=dummy); without one,
// frames are drawn in memory and only the drawing is counted ("window" reads 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/AppTemplates.hpp"
#include "app/SceneList.hpp"
#include "engine/Rooms.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/Platform.hpp"
#include "shell/game/CelebrationManager.hpp"
#include "shell/menu/MainMenuScene.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The app, started once for all the benchmarks, with its render step timed.
class App {
  public:
    static App& Get() {
        static App app;
        return app;
    }

    // One frame; answers the seconds its render step took.
    double Frame() {
        renderSeconds_ = 0;
        engine::Engine::Frame(1.0f / 60);
        return renderSeconds_;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
    }
    // Runs frames until the screen has stood still for half a second (at most `seconds`).
    void Settle(float seconds) {
        int still = 0;
        for (float t = 0; t < seconds && still < 30; t += 1.0f / 60) {
            Frame();
            still = renderer().LastDamage().empty() ? still + 1 : 0;
        }
    }
    // Opens a scene straight away, as the scene loader does behind its cover.
    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Run(0.5f);
    }
    engine::Renderer& renderer() { return *engine::CanvasDrawPass::renderer(); }

  private:
    App() {
        auto dir = std::filesystem::temp_directory_path() / ("tw-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::Files::CreateDirectory(dir.string());
        engine::Files::SetPersistentDataPath(dir.string());
        engine::Prefs::Open((dir / "prefs.json").string());
        engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR});
        engine::Application::SetHeadless(false);
        engine::Random::Seed(7);  // the same layouts and balloons on every run
        sdk::Platform::Start(sdk::DeviceProfile::Default());
        Tumblewick::App::RegisterAppTemplates();
        engine::RegisterRooms();
        engine::Engine::SetStep(engine::FrameStep::Render, [this] {
            auto start = Clock::now();
            engine::Renderer& r = renderer();
            if (r.HasWindow() || r.DamageTracking()) engine::CanvasDrawPass::RenderFrame(r);
            renderSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
        });
        // Without a window the frames are drawn in memory, from their changes all the same.
        if (!renderer().HasWindow()) renderer().SetDamageTracking(true);
        std::string error;
        engine::SceneManager::SetBuildList(
            std::move(*Tumblewick::App::BuildList(Tumblewick::App::GameModules(), error)));
        engine::SceneManager::LoadScene(0);
        Run(10);  // splash, start-up scene, the menu opening
    }

    double renderSeconds_ = 0;
};

void Report(benchmark::State& state, double worst) {
    state.counters["window"] = App::Get().renderer().HasWindow() ? 1 : 0;
    state.counters["worst_ms"] = worst * 1000;
}

void BM_MenuStandingStill(benchmark::State& state) {
    App& app = App::Get();
    app.Open(Tumblewick::Menu::kMainMenuSceneName);
    app.Settle(20);
    double worst = 0;
    for (auto _ : state) {
        double seconds = app.Frame();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    Report(state, worst);
}

void BM_MenuMoving(benchmark::State& state) {
    App& app = App::Get();
    app.Open(Tumblewick::Menu::kMainMenuSceneName);
    double worst = 0;
    int still = 0;
    for (auto _ : state) {
        double seconds = app.Frame();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        still = app.renderer().LastDamage().empty() ? still + 1 : 0;
        if (still == 30) {  // it has come to rest: open it again
            state.PauseTiming();
            app.Open(Tumblewick::Menu::kMainMenuSceneName);
            still = 0;
            state.ResumeTiming();
        }
    }
    Report(state, worst);
}

Tumblewick::Games::CelebrationManager* FindCelebration() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* c = root->GetComponentInChildren<Tumblewick::Games::CelebrationManager>(true)) return c;
    return nullptr;
}

void BM_Celebration(benchmark::State& state) {
    App& app = App::Get();
    app.Open("ShapeSorter");
    app.Run(3);
    auto* celebration = FindCelebration();
    if (!celebration) {
        state.SkipWithError("the shape sorter has no celebration");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        if (!celebration->IsPlayingAnimation()) {
            state.PauseTiming();
            celebration->StartCelebration();
            state.ResumeTiming();
        }
        double seconds = app.Frame();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    Report(state, worst);
}

BENCHMARK(BM_MenuStandingStill)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MenuMoving)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Celebration)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
