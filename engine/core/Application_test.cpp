// The engine's language numbers and names: the store keeps the number and the text tables the name, so
// both must match the engine's table exactly, to its last entries.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"

namespace engine {
namespace {

TEST(SystemLanguageTable, NumbersAndNamesMatch) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"Afrikaans", 0}, {"English", 10},    {"French", 14},  {"German", 15},  {"Indonesian", 20},
        {"Italian", 21},  {"Portuguese", 28}, {"Russian", 30}, {"Spanish", 34}, {"ChineseTraditional", 41},
        {"Hindi", 42},    {"Unknown", 43}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(SystemLanguageFromName(c.name)), c.number) << c.name;
        EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(c.number)), c.name);
    }
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(44)), "Unknown");
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(-1)), "Unknown");
}

TEST(SystemLanguageTable, LocalesGiveTheirLanguage) {
    EXPECT_EQ(SystemLanguageFromLocale("es_ES.UTF-8"), SystemLanguage::Spanish);
    EXPECT_EQ(SystemLanguageFromLocale("pt-BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(SystemLanguageFromLocale("hi_IN"), SystemLanguage::Hindi);
    EXPECT_EQ(SystemLanguageFromLocale("C"), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace engine
