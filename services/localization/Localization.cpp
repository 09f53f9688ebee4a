// Beyond the table rules, data the app relies on but cannot trust is checked where it is used: an
// empty language list, a fallback chain that loops, a missing language listed twice and a text that
// is not a usable format are logged and answered safely instead of hanging or crashing.
#include "services/localization/Localization.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "services/localization/LanguageChoice.hpp"

namespace Quenzibo {

using engine::Log;
using engine::SystemLanguageName;

void Localization::Awake() {
    Singleton<Localization>::Awake();

    // Stays empty when the key is absent, so a stored 0 still counts as a choice and is not
    // mistaken for no choice.
    std::optional<int> stored;
    if (engine::Prefs::HasKey(kLanguageKey)) stored = engine::Prefs::GetInt(kLanguageKey);
    // Chosen from the scene's list, as the texts are not read yet. Reloading the list further down
    // does not choose again.
    _language = LanguageChoice::AtStart(stored, engine::Application::systemLanguage(), _languages);

    // A resource that gives no table is passed over and the remaining ones are still merged.
    for (const std::string& resource : textsResources)
        if (auto table = Texts::TextsContainer::FromResource(resource)) _texts.Merge(*table);

    if (_reloadLanguageListOnStart) {
        auto listed = _texts.FirstCodeLanguages();
        if (listed.empty())
            Log::Warning("[Localization.Awake] The texts name no language; the scene's language list stays");
        else
            _languages = std::move(listed);
    }

    // try_emplace leaves an existing entry untouched, so the first pair listed for a language
    // stays in force.
    for (const FallbackLanguage& entry : _fallbackLanguages)
        if (!_fallbackLanguagesDic.try_emplace(entry.missingLanguage, entry.fallbackLanguage).second)
            Log::Error(std::string("[Localization.Awake] ") + SystemLanguageName(entry.missingLanguage) +
                       " has two fallback languages; the first one is used");
}

// Follows the fallback map one language at a time until a text turns up. If French falls back to
// Spanish and Spanish to English, a text that exists only in English is found in the third round.
const std::string* Localization::Find(SystemLanguage language, const std::string& textCode,
                                      std::string& answer) const {
    // An unknown code is settled before the chain is walked, so it gets a different answer from a
    // known code that has no text in any language of the chain.
    if (!_texts.Contains(textCode)) {
        answer = "'" + textCode + "' NOT FOUND";
        Log::Warning("[Localization.GetText] " + answer);
        return nullptr;
    }
    std::vector<SystemLanguage> tried;
    for (SystemLanguage current = language;;) {
        if (const std::string* text = _texts.Find(textCode, current)) return text;
        tried.push_back(current);
        auto fallback = _fallbackLanguagesDic.find(current);
        // Set ahead of both failing exits, which share it. If a later round finds a text this
        // value is left over, which does no harm because callers read `answer` only when the
        // result is null.
        answer = "'" + textCode + "' not valid SystemLanguage";
        if (fallback == _fallbackLanguagesDic.end()) {
            Log::Warning(std::string("[Localization.GetText] No text of '") + textCode + "' in " +
                         SystemLanguageName(language) + " or its fallbacks");
            return nullptr;
        }
        // `tried` holds each language already looked up. If French falls back to Spanish and
        // Spanish to French, the second round finds French in it and stops; without this check the
        // loop would never end. A language that falls back to itself is caught in the first round.
        if (std::find(tried.begin(), tried.end(), fallback->second) != tried.end()) {
            Log::Error(std::string("[Localization.GetText] The fallback languages of ") +
                       SystemLanguageName(language) + " loop back to " +
                       SystemLanguageName(fallback->second));
            return nullptr;
        }
        current = fallback->second;
    }
}

std::string Localization::GetText(const std::string& textCode) const {
    return GetText(_language, textCode);
}

std::string Localization::GetText(SystemLanguage language, const std::string& textCode) const {
    std::string answer;
    const std::string* text = Find(language, textCode, answer);
    return text ? *text : answer;
}

std::string Localization::GetFormattedText(const std::string& textCode,
                                           std::initializer_list<TextFormat::Arg> args) const {
    std::string answer;
    const std::string* text = Find(_language, textCode, answer);
    if (!text) return answer;
    std::string error;
    // The span only borrows the caller's argument array, which lives until the call returns, so it
    // must not be kept any longer.
    if (auto formatted = TextFormat::TryFormat(*text, std::span(args.begin(), args.size()), &error))
        return *formatted;
    Log::Error("[Localization.GetFormattedText] The " + std::string(SystemLanguageName(_language)) +
               " text of '" + textCode + "' is not a usable format: " + error);
    return "'" + textCode + "' NOT FOUND";
}

// The new language is not compared with the current one, so setting the same language again raises
// the event and stores the number once more.
void Localization::SetLanguage(SystemLanguage languageCode) {
    // Must come before the event: a listener that calls GetText(textCode) from it reads _language
    // and would otherwise get the old text.
    _language = languageCode;
    OnChangeLanguage();
    engine::CanvasDrawPass::Invalidate();  // every label changes: draw the next frame whole
    // Stored as the enum's number, which Awake reads back at the next start; a language not in the
    // scene's list then gives way to its first entry.
    engine::Prefs::SetInt(kLanguageKey, static_cast<int>(languageCode));
}

void Localization::NextLanguage() {
    // Step gives nothing for an empty list, and then neither the event nor the stored language is
    // touched.
    if (auto next = LanguageChoice::Step(_language, _languages, +1)) SetLanguage(*next);
}

void Localization::PrevLanguage() {
    if (auto previous = LanguageChoice::Step(_language, _languages, -1)) SetLanguage(*previous);
}

// Neither the current nor the stored language plays a part here; the answer depends on the device
// and the list alone.
Localization::SystemLanguage Localization::GetSystemLanguage() const {
    return LanguageChoice::DeviceLanguage(engine::Application::systemLanguage(), _languages);
}

}  // namespace Quenzibo
