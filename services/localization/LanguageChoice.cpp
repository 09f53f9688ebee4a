/*
 * Picks a language from the caller's list and keeps no state of its own. The start language comes
 * from a stored number or from the device and is then checked against the list, while stepping
 * works on positions in that list. An empty list is logged and answered before anything is
 * indexed.
 */
#include "services/localization/LanguageChoice.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace Quenzibo {

using engine::SystemLanguage;

namespace {
bool Has(const LanguageChoice::Languages& languages, SystemLanguage language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}
}  // namespace

SystemLanguage LanguageChoice::DeviceLanguage(SystemLanguage device, const Languages& languages) {
    return Has(languages, device) ? device : SystemLanguage::English;
}

SystemLanguage LanguageChoice::AtStart(std::optional<int> stored, SystemLanguage device,
                                       const Languages& languages) {
    if (languages.empty()) {
        engine::Log::Error("[Localization.Awake] The language list is empty; starting in English");
        return SystemLanguage::English;
    }
    // The cast takes any number, and DeviceLanguage can answer an unlisted English, so both
    // results still need the check below.
    const SystemLanguage chosen =
        stored ? static_cast<SystemLanguage>(*stored) : DeviceLanguage(device, languages);
    return Has(languages, chosen) ? chosen : languages.front();
}

std::optional<SystemLanguage> LanguageChoice::Step(SystemLanguage current, const Languages& languages,
                                                   int step) {
    if (languages.empty()) {
        engine::Log::Error("[Localization.Step] The language list is empty; the language stays");
        return std::nullopt;
    }
    const int count = static_cast<int>(languages.size());
    const auto found = std::find(languages.begin(), languages.end(), current);
    int position = found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
    // A remainder can be negative in C++, hence the added count: of three entries, position 0 with
    // step -1 gives -1, then 2.
    position = ((position + step) % count + count) % count;
    return languages[static_cast<std::size_t>(position)];
}

}  // namespace Quenzibo
