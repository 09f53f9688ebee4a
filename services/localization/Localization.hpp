// The app's current language and all its texts. Texts come from CSV text resources (one row per text
// code, one column per language); every language change raises OnChangeLanguage, so labels, voice clips
// and pictures follow it within that call, and the language is remembered under "Language".
#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Event.hpp"
#include "services/init/Singleton.hpp"
#include "services/localization/TextFormat.hpp"
#include "services/localization/TextsContainer.hpp"

namespace Quenzibo {

class Localization : public Singleton<Localization> {
  public:
    using SystemLanguage = engine::SystemLanguage;
    struct FallbackLanguage {
        SystemLanguage missingLanguage;
        SystemLanguage fallbackLanguage;
    };
    static constexpr const char* kLanguageKey = "Language";

    // Scene-set, before the creation steps run. `_languages` must not be empty.
    bool _reloadLanguageListOnStart = false;
    std::vector<SystemLanguage> _languages;
    std::vector<FallbackLanguage> _fallbackLanguages;
    std::vector<std::string> textsResources{"Texts"};

    engine::Event<> OnChangeLanguage;

    SystemLanguage language() const { return _language; }
    const std::vector<SystemLanguage>& languages() const { return _languages; }

    // The text of a code in the current language or in `language`, following the fallback languages;
    // "'code' NOT FOUND" for an unknown code and "'code' not valid SystemLanguage" when no language of
    // the chain has a text (both logged).
    std::string GetText(const std::string& textCode) const;
    std::string GetText(SystemLanguage language, const std::string& textCode) const;
    // The text of a code used as a format, such as "Loading... {0:0}%"; a text that is not a usable
    // format is logged and answered with "'code' NOT FOUND".
    std::string GetFormattedText(const std::string& textCode,
                                 std::initializer_list<TextFormat::Arg> args) const;

    // Sets the language (any language, listed or not), raises OnChangeLanguage and then stores it.
    void SetLanguage(SystemLanguage languageCode);
    // Steps through `languages`, wrapping; from a language not in the list, Next gives the first entry
    // and Prev the one before the last.
    void NextLanguage();
    void PrevLanguage();
    // The device's language if `languages` has it, else English.
    SystemLanguage GetSystemLanguage() const;

    void Awake() override;

  private:
    // The text, or null with `answer` set to what a label shows instead.
    const std::string* Find(SystemLanguage language, const std::string& textCode, std::string& answer) const;

    SystemLanguage _language = SystemLanguage::English;
    Texts::TextsContainer _texts;
    std::map<SystemLanguage, SystemLanguage> _fallbackLanguagesDic;
};

}  // namespace Quenzibo
