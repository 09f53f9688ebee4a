// The app's spoken lines: assets/voices/VoiceTable.json maps each voice key to its sentence per language,
//   { "test_hello": { "English": "Hello!", "Spanish": "¡Hola!", ... } }
// Keys name files, so they are letters, digits and underscores.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/common/JsonFields.hpp"
#include "tools/voices/VoiceSettings.hpp"

namespace content {

class VoiceTable {
  public:
    // Keys unfit for file names and sentences that are not strings are reported and left out.
    static std::optional<VoiceTable> FromJson(const Json& json, const std::string& where);

    const std::vector<std::string>& keys() const { return keys_; }
    std::optional<std::string> Sentence(const std::string& key, const std::string& language) const;
    // "key/Language" for every sentence that is missing or blank, and for languages the settings lack.
    std::vector<std::string> Gaps(const VoiceSettings& settings) const;

  private:
    std::vector<std::string> keys_;
    std::map<std::string, std::map<std::string, std::string>> sentences_;
};

}  // namespace content
