// Tumblewick: ten mini-games for babies and toddlers. Parses the command line, sets the engine up
// (data folder, log, store, content roots), runs the frame loop and quits as a user would.
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/AppTemplates.hpp"
#include "app/CommandLine.hpp"
#include "app/PlayScript.hpp"
#include "app/SceneList.hpp"
#include "app/ScriptPlayer.hpp"
#include "app/TreeDump.hpp"
#include "engine/Rooms.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/CultureInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/FramePacer.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/sdl/SdlEvents.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/Platform.hpp"

using namespace Tumblewick::App;

namespace {
// Screen rectangles as a person reads a screenshot: from the top-left corner.
std::optional<engine::Rect> ScreenRectTopLeft(engine::GameObject* go) {
    auto r = engine::RectTransformUtility::ScreenRectOf(go);
    if (!r) return std::nullopt;
    // The engine measures y upwards from the bottom, so an object's top edge is yMax. On a screen
    // 800 high, y = 100 with height 50 gives 800 - 150 = 650.
    return engine::Rect{r->x, static_cast<float>(engine::Screen::height()) - r->yMax(), r->width, r->height};
}

// The same flip for a single point. It is its own inverse, so script positions go to the engine
// through it.
engine::Vec2 FromTopLeft(engine::Vec2 p) {
    return {p.x, static_cast<float>(engine::Screen::height()) - p.y};
}

// The names of the analytics events written to events.jsonl after its first `skip` bytes.
std::vector<std::string> EventNames(std::size_t skip) {
    std::vector<std::string> names;
    auto text =
        engine::Files::ReadText(engine::Files::Join(engine::Files::persistentDataPath(), "events.jsonl"));
    // A file that is missing or has not grown since `skip` was taken means no events.
    if (!text || text->size() <= skip) return names;
    // Each call reads the file again, so the answer includes what has been written up to now. A
    // line that does not parse is dropped, and a record without a name gives an empty string.
    std::istringstream lines(text->substr(skip));
    for (std::string line; std::getline(lines, line);)
        if (auto record = engine::ParseJson(line))
            names.push_back(engine::JsonValue<std::string>(*record, "name", ""));
    return names;
}

// Needs the data folder to be set already, because the size of the events file is taken here,
// once, and captured by value.
ScriptPlayer::Actions ScriptActions() {
    // Events already in the data folder are an earlier run's.
    std::size_t eventsAtStart =
        engine::Files::ReadText(engine::Files::Join(engine::Files::persistentDataPath(), "events.jsonl"))
            .value_or("")
            .size();
    return {
        .areaOf = [](const std::string& name) { return ScreenRectTopLeft(engine::GameObject::Find(name)); },
        .pointer =
            [pressed = std::make_shared<bool>(false)](engine::Vec2 at, bool down) {
                using engine::Input;
                engine::Vec2 p = FromTopLeft(at);
                // The player only says where the finger is and whether it is down; the remembered
                // state decides if that is a press or a move. The flag is behind a shared_ptr so
                // that copies of this function share it and the lambda can write to it without
                // being mutable.
                if (down && !*pressed) Input::InjectPointerDown(Input::kScripted, p);
                if (down && *pressed) Input::InjectPointerMove(Input::kScripted, p);
                if (!down) Input::InjectPointerUp(Input::kScripted, p);
                *pressed = down;
            },
        .back =
            [] {
                // Both halves of the key press are injected at once, before the next frame runs.
                engine::Input::InjectKey(engine::KeyCode::Escape, true);
                engine::Input::InjectKey(engine::KeyCode::Escape, false);
            },
        .screenshot = [](const std::string& file) { return engine::CanvasDrawPass::SaveScreenshot(file); },
        .quit = [] { engine::Application::Quit(); },
        .activeScene =
            [] {
                const auto* scene = engine::SceneManager::GetActiveScene();
                return scene ? scene->name() : std::string();
            },
        .eventsSinceStart = [eventsAtStart] { return EventNames(eventsAtStart); },
        .objectActive = [](const std::string& name) { return engine::GameObject::Find(name) != nullptr; },
        .openedUrls = [] { return engine::Application::openedUrls(); },
    };
}

// 4 × 1,048,576 = 4,194,304.
constexpr std::uintmax_t kScriptLimit = 4u << 20;

// Returns the exit status so that callers can write `return Fail(...)`. Status 2 also marks a
// script that could not be played; 1 is kept for an expect that did not hold.
int Fail(const std::string& message) {
    std::cerr << "tumblewick: " << message << '\n';
    return 2;
}
}  // namespace

// The options, the script, the scene list and the device profile are all checked before the data
// folder is created or locked, so a bad command line leaves no folder behind. After that the order
// of the calls matters: paths first, then the platform and the first scene, then the loop, then
// shutdown.
int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and sound buffers are large and come and go with scenes: given back to the system as
    // soon as they go, rather than kept in the heap, they leave the process no bigger than it needs.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) return Fail(parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    // Stays empty without a play option; the player then has nothing to do and Tick answers true
    // every frame.
    std::vector<ScriptCommand> script;
    if (!options.play.empty()) {
        std::string error;
        auto text = engine::Files::ReadRegularFile(options.play, kScriptLimit, error);
        if (!text) return Fail("cannot read the play script: " + error);
        auto commands = ParsePlayScript(*text, error);
        if (!commands) return Fail(options.play + ": " + error);
        script = std::move(*commands);
    }
    std::string listError;
    auto buildList = BuildList(GameModules(), listError);
    if (!buildList) return Fail(listError);
    auto loaded = options.profile.empty() ? sdk::ProfileLoad{sdk::DeviceProfile::Default(), ""}
                                          : sdk::DeviceProfile::Load(options.profile);
    if (!loaded.profile) return Fail(loaded.error);
    if (!engine::Files::CreateDirectory(options.dataDir))
        return Fail("cannot create the data folder " + options.dataDir);
    // A second instance on one folder would save over the first one's store.
    if (!engine::Files::LockFolder(options.dataDir))
        return Fail("the data folder " + options.dataDir + " is in use by another running Tumblewick");

    // Comes before ScriptActions, which looks for the events file in this folder.
    engine::Files::SetPersistentDataPath(options.dataDir);
    engine::Log::SetFile(engine::Files::Join(options.dataDir, "engine.log"));
    engine::Prefs::Open(engine::Files::Join(options.dataDir, "prefs.json"));
    engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR});
    engine::Application::SetHeadless(options.headless);
    engine::Application::SetVersion(TW_VERSION, "com.tumblewick.toddlergames");
    // Without LANG the engine keeps the language and culture it already has.
    if (const char* lang = std::getenv("LANG")) {
        engine::Application::SetSystemLanguage(engine::SystemLanguageFromLocale(lang));
        engine::CultureInfo::SetCurrent(lang);
    }
    // Done before the platform and the first scene start, so that random numbers they draw follow
    // the seed.
    if (options.seed) engine::Random::Seed(*options.seed);
    sdk::Platform::Start(*loaded.profile);
    RegisterAppTemplates();

    engine::RegisterRooms();
    // Set before the next call, which picks the first scene by its index.
    engine::SceneManager::SetBuildList(std::move(*buildList));
    engine::SceneManager::LoadScene(0);

    ScriptPlayer player(std::move(script), ScriptActions());
    const bool window = !options.headless;
    // Headless frames each advance by this fixed step and do not sleep, so a run's frames do not
    // depend on the machine's speed.
    constexpr float kStep = 1.0f / 60.0f;
    engine::FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    int status = 0;
    while (!engine::Application::quitRequested()) {
        float delta = kStep;
        if (window) {
            // Real time between frames, at the pacer's rate and clamped after a stall; a still screen
            // waits for input between its slow frames.
            auto frameEnd = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(pacer.Step()));
            if (pacer.Idle())
                engine::SdlEvents::WaitUntil(frameEnd);
            else
                std::this_thread::sleep_until(frameEnd);
            auto now = std::chrono::steady_clock::now();
            delta = std::min(static_cast<float>(engine::FramePacer::kMaxStep),
                             std::chrono::duration<float>(now - last).count());
            // Set to the real time even when delta was clamped, so time lost in a stall is dropped
            // rather than caught up later.
            last = now;
        }
        bool input = false;
        // Without a window the events are not pumped, and input stays false. When Pump answers
        // false the loop ends with status 0.
        if (window && !engine::SdlEvents::Pump(input)) break;
        // Runs before the frame, so that frame sees the input the script injects. On failure the
        // loop ends without running it.
        if (!player.Tick()) {
            std::cerr << "tumblewick: " << options.play << ": " << player.error() << '\n';
            status = player.expectFailed() ? 1 : 2;
            break;
        }
        engine::Engine::Frame(delta);
        if (window) {
            const engine::Renderer* renderer = engine::CanvasDrawPass::renderer();
            // Tells the pacer whether anything was redrawn or any input came in. With no renderer
            // the frame counts as unchanged.
            pacer.FrameDone(delta, renderer && !renderer->LastDamage().empty(), input);
        }
        // The half step absorbs rounding in the summed time: with a limit of 1 second, a clock at
        // 0.99999 after 60 frames stops there instead of running a 61st.
        if (options.seconds && engine::Time::realtimeSinceStartup() + kStep / 2 >= *options.seconds) break;
    }
    engine::Engine::Shutdown();
    // Printed between the two shutdown calls, so it shows the tree as the engine's shutdown leaves
    // it, with the rooms still up. A run stopped by a failed script gets its dump too.
    if (options.dumpTree) DumpTree(std::cout, ScreenRectTopLeft);
    engine::ShutdownRooms();
    // Last, so that messages logged during shutdown can be counted as well.
    engine::Log::WriteRepeatCounts();
    return status;
}
