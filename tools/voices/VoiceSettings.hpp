// How each language is spoken: assets/voices/Languages.json names the languages (also the folder names
// under LocalizedAudios/), the espeak-ng voice of each, and a speed and pitch that suit small children.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/common/JsonFields.hpp"

namespace content {

struct VoiceLanguage {
    std::string name;   // English, Spanish, ...
    std::string voice;  // en-us, es, ...
};

struct VoiceSettings {
    int speed = 140;  // words per minute; espeak-ng's own default of 175 is quick for a two-year-old
    int pitch = 60;   // 0..99, 50 being espeak-ng's default
    std::vector<VoiceLanguage> languages;

    static std::optional<VoiceSettings> FromJson(const Json& json, const std::string& where);
    const VoiceLanguage* Find(const std::string& name) const;
};

}  // namespace content
