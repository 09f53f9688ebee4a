#include "engine/Rooms.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/platform/sdl/AudioDevice.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Device() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
std::unique_ptr<Renderer>& Graphics() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

// TUMBLEWICK_CHECK_FRAMES=1 (a check for tests): a headless run draws every frame from its changes,
// as a window does, and compares each with that frame drawn whole; the tally goes to the log at the end.
struct FrameCheck {
    bool on = false;
    std::int64_t checked = 0, differing = 0;
};
FrameCheck& Tally() {
    static FrameCheck check;
    return check;
}

void DrawFrame() {
    Renderer& r = *Graphics();
    if (r.HasWindow()) return CanvasDrawPass::RenderFrame(r);
    if (!Tally().on) return;  // headless frames are drawn only for screenshots
    CanvasDrawPass::RenderFrame(r);
    ++Tally().checked;
    if (!r.MatchesWholeRedraw() && Tally().differing++ < 5)
        Log::Error("[FrameCheck] frame " + std::to_string(Time::frameCount()) +
                   ", drawn from its changes, differs from a whole redraw");
}

// One renderer for the process (its fonts and sprites are kept across scenes and test cases): a window,
// or a frame in memory for headless runs.
void OpenRenderer() {
    // The sprites of the first content folder with a manifest (the gathered one ahead of the shipped
    // one); a test that changed the folders since gets a renderer for the new ones.
    auto manifest = Resources::Locate("sprites.json", {});
    std::string folder = manifest ? std::filesystem::path(*manifest).parent_path().string() : "assets";
    if (Graphics() && Graphics()->Sprites().AssetsRoot() != folder) {
        CanvasDrawPass::SetRenderer(nullptr);
        Graphics().reset();
    }
    if (!Graphics()) {
        Graphics() = std::make_unique<Renderer>(folder);
        if (manifest) Graphics()->Sprites().LoadManifest("sprites.json");
    }
    Renderer& r = *Graphics();
    if (Application::isHeadless() || !r.InitWindow("Tumblewick", Screen::width(), Screen::height()))
        r.InitHeadless(Screen::width(), Screen::height());
    // A window draws and shows only what changed; headless frames are drawn whole, for screenshots.
    const char* check = std::getenv("TUMBLEWICK_CHECK_FRAMES");
    Tally().on = !r.HasWindow() && check && std::string_view(check) == "1";
    r.SetDamageTracking(r.HasWindow() || Tally().on);
    CanvasDrawPass::SetRenderer(&r);
}
}  // namespace

void RegisterRooms() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::Locate(path, {".ogg", ".wav"});
        return file ? AudioClip::LoadOnDemand(*file) : nullptr;
    });

    // This frame's touches and keys, then the pointer events they make on the UI.
    Engine::SetStep(FrameStep::Input, [] {
        Input::NewFrame();
        EventSystem::current().Process();
    });
    Engine::SetStep(FrameStep::Layout, &LayoutRebuilder::Update);
    OpenRenderer();
    // Pictures only the scene that went used are let go; the next scene makes what it draws.
    SceneManager::sceneUnloaded.Add([](const SceneInfo&) {
        if (Graphics()) Graphics()->Sprites().ReleaseUnused();
    });
    Engine::SetStep(FrameStep::Render, &DrawFrame);
    // Animators and particle systems need no entry: they advance in their own component updates.
    Engine::SetStep(FrameStep::Physics, &Physics2D::Step);
    Engine::SetStep(FrameStep::Tweens,
                    [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

    Device() = std::make_unique<AudioDevice>(Mixer::Main());
    // Sound follows real time: a paused game (time scale 0) still finishes its voice lines. Finding a
    // sound card can take a tenth of a second, so it is looked for once the first frame is on screen.
    Engine::SetStep(FrameStep::Audio, [lookedForDevice = Application::isHeadless()]() mutable {
        Device()->Update(Time::unscaledDeltaTime());
        if (!std::exchange(lookedForDevice, true)) Device()->Open();
    });
}

void ShutdownRooms() {
    if (Tally().on)
        Log::Info("[FrameCheck] " + std::to_string(Tally().checked) + " frames drawn from their changes, " +
                  std::to_string(Tally().differing) + " differing from whole redraws");
    Tally() = {};
    if (Device()) Device()->Close();
    Device().reset();
    CanvasDrawPass::SetRenderer(nullptr);
    Graphics().reset();
}

}  // namespace engine
