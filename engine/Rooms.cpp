#include "engine/Rooms.hpp"

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Resources.hpp"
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
    CanvasDrawPass::SetRenderer(&r);
}
}  // namespace

void RegisterRooms() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = Resources::Locate(path, {".ogg", ".wav"});
        return file ? AudioClip::Load(*file) : nullptr;
    });

    // This frame's touches and keys, then the pointer events they make on the UI.
    Engine::SetStep(FrameStep::Input, [] {
        Input::NewFrame();
        EventSystem::current().Process();
    });
    Engine::SetStep(FrameStep::Layout, &LayoutRebuilder::Update);
    // A window shows every frame; a headless run draws one only for a screenshot.
    OpenRenderer();
    Engine::SetStep(FrameStep::Render, [] {
        if (Graphics()->HasWindow()) CanvasDrawPass::RenderFrame(*Graphics());
    });
    // Animators and particle systems need no entry: they advance in their own component updates.
    Engine::SetStep(FrameStep::Physics, &Physics2D::Step);
    Engine::SetStep(FrameStep::Tweens,
                    [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

    Device() = std::make_unique<AudioDevice>(Mixer::Main());
    if (!Application::isHeadless()) Device()->Open();
    // Sound follows real time: a paused game (time scale 0) still finishes its voice lines.
    Engine::SetStep(FrameStep::Audio, [] { Device()->Update(Time::unscaledDeltaTime()); });
}

void ShutdownRooms() {
    if (Device()) Device()->Close();
    Device().reset();
    CanvasDrawPass::SetRenderer(nullptr);
    Graphics().reset();
}

}  // namespace engine
