// Reads and checks the language list.
#include "tools/voices/VoiceSettings.hpp"

#include <algorithm>

#include "tools/common/ToolLog.hpp"

namespace content {

// Turns parsed JSON into VoiceSettings and looks languages up by name. Without a languages array
// there is no result at all, but a bad entry is only reported and skipped, so the list may come
// out shorter than the file's, or empty. Loading calls Find on the languages accepted so far,
// which makes the first of two equal names win.
std::optional<VoiceSettings> VoiceSettings::FromJson(const Json& json, const std::string& where) {
    if (!json.is_object() || !json.contains("languages") || !json["languages"].is_array()) {
        ToolLog::Error("[VoiceSettings.FromJson] " + where + " needs a list of languages");
        return std::nullopt;
    }
    WarnUnknownKeys(json, {"speed", "pitch", "languages"}, where);
    VoiceSettings settings;
    // Clamping comes before the cast, so a huge number cannot overflow int: 9000 becomes 450.
    settings.speed = int(std::clamp(NumberField(json, "speed", settings.speed, where), 80.0, 450.0));
    settings.pitch = int(std::clamp(NumberField(json, "pitch", settings.pitch, where), 0.0, 99.0));
    for (const Json& entry : json["languages"]) {
        const VoiceLanguage language{TextField(entry, "name", "", where),
                                     TextField(entry, "voice", "", where)};
        if (!IsPlainName(language.name) || language.voice.empty() || settings.Find(language.name)) {
            ToolLog::Error("[VoiceSettings.FromJson] " + where +
                           ": each language needs a unique plain name and an espeak-ng voice");
            continue;
        }
        settings.languages.push_back(language);
    }
    return settings;
}

const VoiceLanguage* VoiceSettings::Find(const std::string& name) const {
    const auto it = std::find_if(languages.begin(), languages.end(),
                                 [&](const VoiceLanguage& language) { return language.name == name; });
    // The pointer leads into the languages vector, so it is valid only while these settings live
    // and the list is unchanged.
    return it == languages.end() ? nullptr : &*it;
}

}  // namespace content
