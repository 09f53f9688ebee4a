// Tables read from CSV text: what each code holds in each language after the table rules (quotes, short
// rows, empty lines, line breaks, bad headers, repeated codes), merging several resources, and the app's
// own table.
#include "services/localization/TextsContainer.hpp"

#include <gtest/gtest.h>

#include "engine/core/Resources.hpp"
#include "engine/testing/LogCapture.hpp"

namespace Quenzibo::Texts {
namespace {

using engine::SystemLanguage;
constexpr auto En = SystemLanguage::English, Es = SystemLanguage::Spanish;

// Each row reads one small table and looks up one code in one language. A few results are easy to
// mistake: doubled quotes inside a quoted field stay doubled, LF CR counts as one break, and a
// break at the very end makes a last empty line. That is why "Code,English\n\nA,a\n" reports a
// duplicate: the blank line adds the empty code and the final break repeats it.
TEST(TextsContainer, ReadsEveryCaseOfTheTableRules) {
    const struct {
        const char* what;
        std::string csv;
        std::string code;
        SystemLanguage language;
        std::optional<std::string> text;  // none: the code has no text in that language
        const char* logged = nullptr;     // an error line the read must write
        bool table = true;
    } cases[] = {
        {"plain", "Code,English,Spanish\nHELLO,Hello,Hola", "HELLO", Es, "Hola"},
        {"quoted header", "\"Code\",\"English\"\nA,a", "A", En, "a"},
        {"quoted comma", "Code,English\nLIST,\"red, green\"", "LIST", En, "red, green"},
        {"doubled quote", "Code,English\nQ,\"say \"\"hi\"\" now\"", "Q", En, "say \"\"hi\"\" now"},
        {"spaces stay", "Code,English\nS, padded ", "S", En, " padded "},
        {"backslash n stays", "Code,English\nB,one\\ntwo", "B", En, "one\\ntwo"},
        {"empty field is an empty text", "Code,English,Spanish\nE,,Vacío", "E", En, ""},
        {"short row has no later texts", "Code,English,Spanish\nHI,Hi", "HI", Es, std::nullopt},
        {"short row keeps earlier texts", "Code,English,Spanish\nHI,Hi", "HI", En, "Hi"},
        {"fields past the header are ignored", "Code,English\nHI,Hi,Hola", "HI", Es, std::nullopt},
        {"CR LF", "Code,English\r\nA,a\r\nB,b", "B", En, "b"},
        {"LF CR", "Code,English\n\rA,a", "A", En, "a"},
        {"CR", "Code,English\rA,a", "A", En, "a"},
        {"empty line is the empty code", "Code,English\nA,a\n\nB,b", "B", En, "b"},
        {"empty code has no texts", "Code,English\nA,a\n", "", En, std::nullopt},
        {"second empty line repeats the empty code", "Code,English\n\nA,a\n", "A", En, "a",
         "[TextContainer] ERROR: Duplicated textCode found '', ignoring CSV line"},
        {"repeated code: the first wins", "Code,English\nA,first\nA,second", "A", En, "first",
         "[TextContainer] ERROR: Duplicated textCode found 'A', ignoring CSV line"},
        {"language heading two columns: the first wins", "Code,English,English\nA,first,second", "A", En,
         "first", "[TextContainer] ERROR at 'Case': English heads two columns; the later one is ignored"},
        {"bad header gives no table", "Code,English,Klingon\nA,a,b", "A", En, std::nullopt,
         "[TextContainer] ERROR at 'Case': Klingon is not a valid SystemLanguage value", false},
        {"padded language name is not a name", "Code, English\nA,a", "A", En, std::nullopt,
         "[TextContainer] ERROR at 'Case':  English is not a valid SystemLanguage value", false},
        {"header alone gives no table", "Code,English", "A", En, std::nullopt, nullptr, false},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row keeps one row's errors from counting for the next.
        engine::test::LogCapture log;
        // The resource name "Case" is what the expected header errors quote.
        const auto table = TextsContainer::FromCSV(c.csv, "Case");
        ASSERT_EQ(table.has_value(), c.table) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        } else {
            // A row that names no log line must stay silent, so an unexpected error fails it even
            // when the text found is right.
            EXPECT_TRUE(log.Lines().empty()) << c.what;
        }
        if (!table) continue;
        const std::string* text = table->Find(c.code, c.language);
        // The pointer becomes an optional so that an empty text and no text stay distinct: code E
        // holds "" in English, while HI has nothing in Spanish.
        EXPECT_EQ(text ? std::optional<std::string>(*text) : std::nullopt, c.text) << c.what;
    }
}

TEST(TextsContainer, EmptyLinesAndShortRowsAreCodesOfTheirOwn) {
    // Three rows with two, one and three fields: A lacks Spanish, the blank line has no texts, and
    // B is complete.
    const auto table = TextsContainer::FromCSV("Code,English,Spanish\nA,a\n\nB,b,be", "Case");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->entries().size(), 3u);
    EXPECT_EQ(table->entries()[1].code, "");
    EXPECT_TRUE(table->entries()[1].texts.empty());
    EXPECT_EQ(table->entries()[0].texts.size(), 1u);
    // Spanish is missing although the header names it and B has a text in it, because A, the first
    // code, has English alone.
    EXPECT_EQ(table->FirstCodeLanguages(), std::vector<SystemLanguage>{En});
}

TEST(TextsContainer, MergingKeepsTheFirstResourcesCodesSilently) {
    engine::test::LogCapture log;
    auto table = TextsContainer::FromCSV("Code,English\nA,first\nB,b", "One");
    const auto second = TextsContainer::FromCSV("Code,Spanish,English\nA,segundo,second\nC,ce,c", "Two");
    // The second table has its languages the other way round, so the lookups after the merge must
    // go by language and not by column position.
    ASSERT_TRUE(table && second);
    table->Merge(*second);
    EXPECT_EQ(*table->Find("A", En), "first");
    // The second table does have a Spanish text for A, but merging does not add languages to a
    // code already present.
    EXPECT_EQ(table->Find("A", Es), nullptr);
    EXPECT_EQ(*table->Find("C", Es), "ce");
    // A and B keep their places and C is appended after them.
    ASSERT_EQ(table->entries().size(), 3u);
    EXPECT_EQ(table->entries()[2].code, "C");
    // A code shared by two resources is not an error, unlike one repeated within a single CSV
    // text.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TextsContainer, AMissingResourceGivesNoTable) {
    engine::test::LogCapture log;
    EXPECT_FALSE(TextsContainer::FromResource("NoSuchTexts"));
    EXPECT_TRUE(log.Contains("No text resource 'NoSuchTexts'"));
}

// The app's table "Texts": every code, in every language of the app, has a text, and the table's
// first code lists the languages in the order the language chooser offers them.
TEST(TextsContainer, TheAppTableHasEveryCodeInEveryLanguage) {
    // Captured from before the load, so a repeated code or a bad header in the app's table fails
    // the test through its log line.
    engine::test::LogCapture log;
    engine::Resources::SetRoots({"assets"});
    const auto table = TextsContainer::FromResource("Texts");
    ASSERT_TRUE(table);
    EXPECT_TRUE(log.Lines().empty());
    const std::vector<SystemLanguage> languages = {SystemLanguage::English,    SystemLanguage::Spanish,
                                                   SystemLanguage::French,     SystemLanguage::Italian,
                                                   SystemLanguage::Portuguese, SystemLanguage::German,
                                                   SystemLanguage::Russian,    SystemLanguage::Indonesian};
    // The comparison includes the order. Adding a language to the table or moving its columns
    // means changing this list as well.
    EXPECT_EQ(table->FirstCodeLanguages(), languages);
    // A lower bound and not the exact count, so new codes can be added without touching the test.
    EXPECT_GE(table->entries().size(), 30u);
    for (const auto& entry : table->entries()) {
        // A single blank line is read as the empty code without any log line, so it has to be
        // looked for here.
        EXPECT_FALSE(entry.code.empty()) << "an empty line (is there a line break at the end?)";
        for (SystemLanguage language : languages) {
            const std::string* text = table->Find(entry.code, language);
            // Find returns an empty cell as a text, so emptiness is checked separately and an
            // untranslated cell fails too.
            EXPECT_TRUE(text && !text->empty())
                << entry.code << " in " << engine::SystemLanguageName(language);
        }
    }
}

}  // namespace
}  // namespace Quenzibo::Texts
