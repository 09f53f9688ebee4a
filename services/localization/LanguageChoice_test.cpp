// The language a run starts in and the stepping through the user's list, on their own.
#include "services/localization/LanguageChoice.hpp"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.hpp"

namespace Quenzibo {
namespace {

using engine::SystemLanguage;
using L = SystemLanguage;

// Rows with a stored number rely on the values of SystemLanguage, such as 15 for German and 14 for
// French. Renumbering the enum would break them, and would also change what an already stored
// number means.
TEST(LanguageChoice, StartLanguage) {
    const LanguageChoice::Languages withEnglish = {L::French, L::English, L::German};
    // With no English in the list, the device rule's own answer is unlisted too: Japanese first
    // becomes English, and the check in AtStart then turns that into German.
    const LanguageChoice::Languages withoutEnglish = {L::German, L::Italian};
    const struct {
        const char* what;
        std::optional<int> stored;
        SystemLanguage device;
        const LanguageChoice::Languages& languages;
        SystemLanguage chosen;
    } cases[] = {
        {"stored and listed", 15, L::French, withEnglish, L::German},
        {"stored wins over the device", 14, L::German, withEnglish, L::French},
        {"nothing stored: the listed device language", std::nullopt, L::German, withEnglish, L::German},
        {"unlisted device language: English", std::nullopt, L::Japanese, withEnglish, L::English},
        {"unlisted device, no English: the first", std::nullopt, L::Japanese, withoutEnglish, L::German},
        {"stored Spanish not listed: the first", 34, L::English, withEnglish, L::French},
        {"stored number that is no language: the first", 999, L::English, withEnglish, L::French},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageChoice::AtStart(c.stored, c.device, c.languages), c.chosen) << c.what;
}

TEST(LanguageChoice, DeviceLanguageIsEnglishWhenUnlisted) {
    EXPECT_EQ(LanguageChoice::DeviceLanguage(L::Spanish, {L::Spanish}), L::Spanish);
    // English comes back although the list lacks it, because only AtStart checks the result
    // against the list.
    EXPECT_EQ(LanguageChoice::DeviceLanguage(L::Spanish, {L::German}), L::English);
}

// Positions wrap around the three entries. Spanish is at 1, so +4 gives 5 and ends at 2, French,
// while -7 gives -6 and ends at 0, English. The unlisted German starts at -1, so a step back gives
// -2 and ends at 1, Spanish.
TEST(LanguageChoice, SteppingWrapsBothWays) {
    const LanguageChoice::Languages list = {L::English, L::Spanish, L::French};
    const struct {
        SystemLanguage from;
        int step;
        SystemLanguage to;
    } cases[] = {
        {L::English, +1, L::Spanish},
        {L::French, +1, L::English},
        {L::English, -1, L::French},
        {L::Spanish, -1, L::English},
        {L::Spanish, +4, L::French},
        {L::Spanish, -7, L::English},
        // From a language not in the list the position counts as -1.
        {L::German, +1, L::English},
        {L::German, -1, L::Spanish},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageChoice::Step(c.from, list, c.step), c.to)
            << engine::SystemLanguageName(c.from) << " " << c.step;
}

TEST(LanguageChoice, AnEmptyListIsLoggedNotFatal) {
    engine::test::LogCapture log;
    // The stored number and the device both say Spanish, yet an empty list overrides them.
    EXPECT_EQ(LanguageChoice::AtStart(34, L::Spanish, {}), L::English);
    EXPECT_EQ(LanguageChoice::Step(L::Spanish, {}, 1), std::nullopt);
    // AtStart and Step log different messages that share this text, one from each call.
    EXPECT_EQ(log.Count("The language list is empty"), 2);
}

}  // namespace
}  // namespace Quenzibo
