// The language rules of the app's texts, apart from any scene: which language a run starts in, what the
// device's language gives, and stepping through the list the user chooses from.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Application.hpp"

namespace Quenzibo {

class LanguageChoice {
  public:
    using Languages = std::vector<engine::SystemLanguage>;

    // The device's language if `languages` has it, else English.
    static engine::SystemLanguage DeviceLanguage(engine::SystemLanguage device, const Languages& languages);
    // The stored language number if there is one, else the device's language; either one not in
    // `languages` gives its first entry. An empty list gives English (logged).
    static engine::SystemLanguage AtStart(std::optional<int> stored, engine::SystemLanguage device,
                                          const Languages& languages);
    // The language `step` places away from `current` in `languages`, wrapping both ways; from a language
    // not in the list the position counts as -1. None for an empty list (logged).
    static std::optional<engine::SystemLanguage> Step(engine::SystemLanguage current,
                                                      const Languages& languages, int step);
};

}  // namespace Quenzibo
