// The scene check: builds one scene of the build list headless in one language and runs it a few
// seconds of game time, collecting what its content lacks — a picture, a clip or sound, a voice line,
// a text code no file defines, or a game scene whose manager has no catalogue entry — each named with
// the scene, the language and the key. Missing content only logs a warning at run time; this turns the
// warnings into a list that a test can fail on.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"

namespace Tumblewick::App {

class SceneCheck {
  public:
    // Loads `scene` (with the app-wide services and the build list already in place) in `language` and
    // steps it for `seconds`; the log must be captured. Each problem is reported once.
    static std::vector<std::string> Run(const std::string& scene, engine::SystemLanguage language,
                                        float seconds);
    // What a log line says is missing ("picture \"dog\""), or nothing for any other line.
    static std::optional<std::string> Missing(const engine::LogEntry& line);
};

}  // namespace Tumblewick::App
