// All texts of the app: text code → (language → text), both kept in the order they were read, built from
// CSV text resources whose first row names the languages and whose first column holds the codes.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Application.hpp"

namespace Quenzibo::Texts {

class TextsContainer {
  public:
    using LanguageTexts = std::vector<std::pair<engine::SystemLanguage, std::string>>;
    struct Entry {
        std::string code;
        LanguageTexts texts;  // in header order; a short row has fewer
    };

    // The table of one CSV text; none when it has fewer than two lines or a header field that is not a
    // language name (logged).
    static std::optional<TextsContainer> FromCSV(std::string_view csv, const std::string& resourceName);
    // The table of a text resource; none when it is missing or gives no table.
    static std::optional<TextsContainer> FromResource(const std::string& resourceName);

    // Adds the codes of `other` not present yet; the codes already here keep their texts.
    void Merge(const TextsContainer& other);

    bool Contains(const std::string& code) const;
    // The text of `code` in `language` (an empty text counts); null when there is none.
    const std::string* Find(const std::string& code, engine::SystemLanguage language) const;
    // The languages the first code read has texts for, in header order.
    std::vector<engine::SystemLanguage> FirstCodeLanguages() const;
    const std::vector<Entry>& entries() const { return _texts; }

  private:
    bool Add(Entry entry);

    std::vector<Entry> _texts;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Quenzibo::Texts
