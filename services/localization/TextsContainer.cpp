// Reading follows the tables' rules to the letter (empty lines are codes too, the first of a repeated
// code wins), and data the rules do not allow, such as a language named twice in the header, is logged
// and skipped instead of breaking the table.
#include "services/localization/TextsContainer.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "services/localization/CSVReader.hpp"

namespace Quenzibo::Texts {

using engine::SystemLanguage;

namespace {
// SystemLanguage::Unknown is both a real name and the answer for a name not recognised, so the
// text itself decides which of the two it was.
std::optional<SystemLanguage> LanguageNamed(const std::string& name) {
    SystemLanguage language = engine::SystemLanguageFromName(name);
    if (language == SystemLanguage::Unknown && name != "Unknown") return std::nullopt;
    return language;
}
}  // namespace

std::optional<TextsContainer> TextsContainer::FromCSV(std::string_view csv, const std::string& resourceName) {
    const auto rows = CSVReader::Read(csv);
    // A header needs at least one row below it.
    if (rows.size() < 2) return std::nullopt;

    // Column k of the header; none for a column that repeats an earlier language.
    std::vector<std::optional<SystemLanguage>> columns;
    // The first header field stands over the codes and is not checked, so field k belongs to
    // columns[k - 1].
    for (std::size_t k = 1; k < rows[0].size(); ++k) {
        const std::string& field = rows[0][k];
        auto language = LanguageNamed(field);
        if (!language) {
            engine::Log::Error("[TextContainer] ERROR at '" + resourceName + "': " + field +
                               " is not a valid SystemLanguage value");
            return std::nullopt;
        }
        // The language has a value here, so it cannot match the empty slots left by earlier
        // repeats.
        if (std::find(columns.begin(), columns.end(), language) != columns.end()) {
            engine::Log::Error("[TextContainer] ERROR at '" + resourceName + "': " + field +
                               " heads two columns; the later one is ignored");
            language.reset();
        }
        // A repeated column still takes its slot, empty; without it the columns after it would
        // shift to the wrong language.
        columns.push_back(language);
    }

    TextsContainer table;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto& fields = rows[row];
        Entry entry{fields[0], {}};
        // Both bounds matter: a short row simply lacks the later languages, and fields beyond the
        // header are dropped.
        for (std::size_t k = 1; k < fields.size() && k <= columns.size(); ++k)
            if (columns[k - 1]) entry.texts.emplace_back(*columns[k - 1], fields[k]);
        // Add would refuse the repeat as well, but silently; checking first allows it to be
        // logged.
        if (table.Contains(entry.code)) {
            engine::Log::Error("[TextContainer] ERROR: Duplicated textCode found '" + entry.code +
                               "', ignoring CSV line");
            continue;
        }
        table.Add(std::move(entry));
    }
    return table;
}

std::optional<TextsContainer> TextsContainer::FromResource(const std::string& resourceName) {
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Log::Warning("[TextsContainer.FromResource] No text resource '" + resourceName + "'");
        return std::nullopt;
    }
    return FromCSV(*text, resourceName);
}

bool TextsContainer::Add(Entry entry) {
    // The size before the push is the position the new entry will take. The key is copied from
    // entry.code here, so this has to come before the entry is moved away.
    auto [it, added] = index_.try_emplace(entry.code, _texts.size());
    if (added) _texts.push_back(std::move(entry));
    return added;
}

// Codes are taken or skipped whole: a language that a known code lacks here is not filled in from
// `other`.
void TextsContainer::Merge(const TextsContainer& other) {
    for (const Entry& entry : other._texts) Add(entry);
}

bool TextsContainer::Contains(const std::string& code) const {
    return index_.contains(code);
}

// The pointer leads into the table itself, so it must not outlive the table.
const std::string* TextsContainer::Find(const std::string& code, SystemLanguage language) const {
    auto it = index_.find(code);
    if (it == index_.end()) return nullptr;
    for (const auto& [lang, text] : _texts[it->second].texts)
        if (lang == language) return &text;
    return nullptr;
}

// Looks at the first entry alone, so a short first row lists fewer languages than the header.
std::vector<SystemLanguage> TextsContainer::FirstCodeLanguages() const {
    std::vector<SystemLanguage> languages;
    if (!_texts.empty())
        for (const auto& [language, text] : _texts.front().texts) languages.push_back(language);
    return languages;
}

}  // namespace Quenzibo::Texts
