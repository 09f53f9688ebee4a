// The voice table and language list of assets/voices, and the gaps a table can have.
#include "tools/voices/VoiceTable.hpp"

#include <gtest/gtest.h>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// Checks the real asset files first, then small inline JSON texts with deliberate mistakes. If the
// language list cannot be loaded, this helper records a failure or falls back to empty settings,
// so the calling test fails on its own comparisons instead of reading an empty optional. Tests
// that count errors compare with a count taken at their start, since earlier tests in the same
// process may have logged some.
VoiceSettings AssetSettings() {
    const auto json = LoadJsonFile(TW_ASSETS_DIR "/voices/Languages.json");
    EXPECT_TRUE(json);
    return VoiceSettings::FromJson(json.value_or(Json::object()), "Languages.json").value_or(VoiceSettings{});
}

TEST(VoiceTable, TheLanguagesAreTheAppsEightWithTheirEspeakVoices) {
    const VoiceSettings settings = AssetSettings();
    std::vector<std::pair<std::string, std::string>> languages;
    for (const VoiceLanguage& language : settings.languages)
        languages.emplace_back(language.name, language.voice);
    // Comparing vectors checks the order as well, so moving a language within Languages.json fails
    // here.
    EXPECT_EQ(languages, (std::vector<std::pair<std::string, std::string>>{{"English", "en-us"},
                                                                           {"Spanish", "es"},
                                                                           {"French", "fr-fr"},
                                                                           {"Italian", "it"},
                                                                           {"Portuguese", "pt"},
                                                                           {"German", "de"},
                                                                           {"Russian", "ru"},
                                                                           {"Indonesian", "id"}}));
    // Slower and higher than espeak-ng's defaults (175 words a minute, pitch 50), for small children.
    EXPECT_LT(settings.speed, 175);
    // Both limits are strict: going back to espeak-ng's defaults fails the test.
    EXPECT_GT(settings.pitch, 50);
}

TEST(VoiceTable, EveryKeyHasASentenceInEveryLanguage) {
    const int errors = ToolLog::ErrorCount();
    const auto json = LoadJsonFile(TW_ASSETS_DIR "/voices/VoiceTable.json");
    ASSERT_TRUE(json);
    const auto table = VoiceTable::FromJson(*json, "VoiceTable.json");
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->keys().empty());
    // FromJson drops the keys it refuses, so equal sizes mean that it kept them all.
    EXPECT_EQ(table->keys().size(), json->size());  // no key was refused
    // An empty list covers both directions: no sentence is missing or blank, and no row names a
    // language absent from Languages.json.
    EXPECT_EQ(table->Gaps(AssetSettings()), std::vector<std::string>{});
    EXPECT_EQ(ToolLog::ErrorCount(), errors);
}

TEST(VoiceTable, GapsNameMissingBlankAndMisspeltLanguages) {
    VoiceSettings settings;
    settings.languages = {{"English", "en-us"}, {"Spanish", "es"}};
    // Each key is named after the gap it shows; "typo" has both proper languages, so only the
    // extra "Spansh" is reported.
    const auto table = VoiceTable::FromJson(Json::parse(R"({
        "ok": { "English": "Hi!", "Spanish": "¡Hola!" },
        "missing": { "English": "Hi!" },
        "blank": { "English": "Hi!", "Spanish": "  " },
        "typo": { "English": "Hi!", "Spanish": "¡Hola!", "Spansh": "¡Hola!" } })"),
                                            "test");
    ASSERT_TRUE(table);
    // The gaps come sorted by key, not in the order written above, because Json iterates its
    // objects in key order.
    EXPECT_EQ(table->Gaps(settings),
              (std::vector<std::string>{"blank/Spanish", "missing/Spanish", "typo/Spansh"}));
    EXPECT_EQ(table->Sentence("ok", "Spanish"), "¡Hola!");
    EXPECT_FALSE(table->Sentence("ok", "German"));
    // An unknown key and an unknown language give the same empty result.
    EXPECT_FALSE(table->Sentence("nothing", "English"));
}

TEST(VoiceTable, KeysThatCannotNameFilesAndNonTextAreRefused) {
    const int errors = ToolLog::ErrorCount();
    // One error each: "../evil" is not a plain name, the sentence 5 is not text, and "row" is not
    // an object.
    const auto table = VoiceTable::FromJson(Json::parse(R"({
        "../evil": { "English": "x" }, "fine": { "English": 5 }, "row": "not an object" })"),
                                            "test");
    ASSERT_TRUE(table);
    // "fine" stays a key although its only sentence was refused, so Gaps would list it as missing
    // instead of it vanishing unnoticed.
    EXPECT_EQ(table->keys(), std::vector<std::string>{"fine"});
    EXPECT_FALSE(table->Sentence("fine", "English"));
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 3);
    // A wrong top level gives no table at all, unlike the single bad entries above.
    EXPECT_FALSE(VoiceTable::FromJson(Json::array(), "test"));
}

TEST(VoiceTable, LanguageListsWithBadEntriesAreReported) {
    const int errors = ToolLog::ErrorCount();
    // Three entries are refused: the second "English" as a duplicate, "Klingon" for its missing
    // voice and "Old Norse" for the space in its name. The speed is clamped to 450 without adding
    // an error.
    const auto settings = VoiceSettings::FromJson(Json::parse(R"({ "speed": 9000, "languages": [
        { "name": "English", "voice": "en-us" }, { "name": "English", "voice": "en-gb" },
        { "name": "Klingon" }, { "name": "Old Norse", "voice": "non" } ] })"),
                                                  "test");
    ASSERT_TRUE(settings);
    // The first "English" is the one that remains.
    ASSERT_EQ(settings->languages.size(), 1u);
    EXPECT_EQ(settings->speed, 450);
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 3);
    EXPECT_FALSE(VoiceSettings::FromJson(Json::parse(R"({ "speed": 100 })"), "test"));
}

}  // namespace
}  // namespace content
