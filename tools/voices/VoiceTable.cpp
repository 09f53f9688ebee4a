// Reads the voice table and finds its untranslated entries.
#include "tools/voices/VoiceTable.hpp"

#include <algorithm>
#include <cctype>

#include "tools/common/ToolLog.hpp"

namespace content {

// Loads the table into two members that must agree: keys_ keeps the accepted keys in the order the
// JSON yields them, and sentences_ holds a row for each. Sentence looks up one cell, and Gaps
// walks keys_ to compare the rows with the configured languages. Bad keys, rows and sentences are
// reported one by one while loading goes on; only a top level that is not an object gives nullopt.
std::optional<VoiceTable> VoiceTable::FromJson(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        ToolLog::Error("[VoiceTable.FromJson] " + where + " should map voice keys to sentences");
        return std::nullopt;
    }
    VoiceTable table;
    for (const auto& [key, row] : json.items()) {
        if (!IsPlainName(key) || !row.is_object()) {
            ToolLog::Error("[VoiceTable.FromJson] " + where + ": '" + key +
                           "' needs a plain name and an object of sentences per language");
            continue;
        }
        table.keys_.push_back(key);
        // This creates the row even if every sentence in it is refused, so at(key) in Gaps finds
        // one for each key.
        auto& sentences = table.sentences_[key];
        for (const auto& [language, sentence] : row.items()) {
            if (sentence.is_string())
                sentences[language] = sentence.get<std::string>();
            else
                ToolLog::Error("[VoiceTable.FromJson] " + where + ": " + key + "/" + language +
                               " is not text");
        }
    }
    return table;
}

std::optional<std::string> VoiceTable::Sentence(const std::string& key, const std::string& language) const {
    const auto row = sentences_.find(key);
    if (row == sentences_.end()) return std::nullopt;
    const auto sentence = row->second.find(language);
    if (sentence == row->second.end()) return std::nullopt;
    return sentence->second;
}

std::vector<std::string> VoiceTable::Gaps(const VoiceSettings& settings) const {
    std::vector<std::string> gaps;
    for (const std::string& key : keys_) {
        for (const VoiceLanguage& language : settings.languages) {
            const auto sentence = Sentence(key, language.name);
            // all_of is true for an empty string, which therefore counts as blank. The unsigned
            // char matters because isspace is undefined for negative values, which UTF-8 bytes can
            // be as plain char.
            const bool blank = !sentence || std::all_of(sentence->begin(), sentence->end(),
                                                        [](unsigned char c) { return std::isspace(c); });
            if (blank) gaps.push_back(key + "/" + language.name);
        }
        // The opposite check: a misspelt "Spansh" is listed here, and the loop above lists
        // "Spanish" too if that is missing.
        for (const auto& [language, sentence] : sentences_.at(key)) {
            if (!settings.Find(language)) gaps.push_back(key + "/" + language);
        }
    }
    return gaps;
}

}  // namespace content
