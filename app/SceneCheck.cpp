/*
 * Finds missing content by running a scene and reading the log it leaves. A run sets the language,
 * brings up the app-wide services if they are not there yet, notes the length of the captured log,
 * then loads and steps the scene. Log lines after that mark are matched against a table of known
 * message starts, and the scene's game manager is checked last. Prefs, active scene and log are
 * global, so runs must follow one another, and the scene stays loaded afterwards.
 */
#include "app/SceneCheck.hpp"

#include <algorithm>

#include "app/AppTemplates.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "services/localization/Localization.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::App {
namespace {

// The reports of missing content, by their start, with what they call the thing and the quote that
// closes its key.
struct Report {
    std::string_view start;
    std::string_view thing;
    // Zero means that the message carries no key, and only `thing` is reported.
    char closing;
};
// Matched letter by letter from the start of a message: if one of these log texts is reworded
// where it is written, its entry here stops matching without notice.
constexpr Report kReports[] = {
    {"[SpriteLibrary.Get] no sprite named \"", "picture", '"'},
    {"[Resources.Load] Nothing found at '", "clip or resource", '\''},
    {"Audio asset \"", "sound", '"'},
    {"Localized Asset with key \"", "voice", '"'},
    {"[LanguageAssetsContainer.Load] The clip '", "voice clip", '\''},
    {"[Localization.GetText] '", "text code", '\''},
    {"[Localization.GetText] No text of '", "text code", '\''},
    {"[TumblewickBaseGame.Start] '", "game data of", '\''},
    {"[GameDataAssets.GameDataOf] no game", "game data", '\0'},
    {"Couldn't load LanguageAssetsDictionaries of language ", "voices of language", '.'},
};

}  // namespace

std::optional<std::string> SceneCheck::Missing(const engine::LogEntry& line) {
    if (line.level == engine::LogLevel::Info) return std::nullopt;
    const std::string& text = line.message;
    for (const Report& report : kReports) {
        if (text.rfind(report.start, 0) != 0) continue;
        if (!report.closing) return std::string(report.thing);
        // With no closing quote `to` is npos, and substr runs to the end of the message.
        std::size_t from = report.start.size(), to = text.find(report.closing, from);
        return std::string(report.thing) + " \"" + text.substr(from, to - from) + "\"";
    }
    return std::nullopt;
}

std::vector<std::string> SceneCheck::Run(const std::string& scene, engine::SystemLanguage language,
                                         float seconds) {
    const std::string where = scene + " in " + engine::SystemLanguageName(language) + ": ";
    constexpr float kStep = 1.0f / 30.0f;
    engine::Prefs::SetInt(Quenzibo::Localization::kLanguageKey, static_cast<int>(language));
    // As in the app, the app-wide services are up before any scene after the start-up one opens.
    if (!Quenzibo::Localization::Instance()) {
        engine::World::Get().ReplaceActiveScene("SceneCheck", -1, AddAppServicesInstancer);
        engine::Engine::Frame(kStep);
    }
    if (auto* localization = Quenzibo::Localization::Instance()) localization->SetLanguage(language);
    // Taken after the services are up and before the load, so that warnings from building the
    // scene count and earlier ones do not.
    const std::size_t first = engine::Log::Captured().size();
    if (!engine::SceneManager::LoadScene(scene)) return {where + "not in the build list"};

    // A picture is looked up when it is first drawn: draw a frame now and then.
    const float end = engine::Time::realtimeSinceStartup() + seconds;
    for (int frame = 0; engine::Time::realtimeSinceStartup() < end; ++frame) {
        engine::Engine::Frame(kStep);
        // 15 steps of 1/30 s make one draw every half second, starting with frame 0. Without a
        // renderer nothing is drawn here, so pictures are not looked up by this loop.
        if (auto* renderer = engine::CanvasDrawPass::renderer(); renderer && frame % 15 == 0)
            engine::CanvasDrawPass::RenderFrame(*renderer);
    }

    std::vector<std::string> problems;
    auto add = [&](const std::string& problem) {
        std::string line = where + "missing " + problem;
        if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(line);
    };
    const auto& lines = engine::Log::Captured();
    for (std::size_t i = first; i < lines.size(); ++i)
        if (auto missing = Missing(lines[i])) add(*missing);
    // A game scene's manager knows its catalogue entry, and the entry is this scene's.
    if (auto* game = Games::TumblewickBaseGame::Instance()) {
        // Gives the same words as the [TumblewickBaseGame.Start] report in the table, so `add`
        // keeps one line when both turn up.
        if (!game->GameData)
            add("game data of \"" + game->name() + "\"");
        else if (game->GameData->SceneName() != scene)
            add("game data of this scene (\"" + game->name() + "\" has " + game->GameData->SceneName() +
                "'s)");
    }
    return problems;
}

}  // namespace Tumblewick::App
