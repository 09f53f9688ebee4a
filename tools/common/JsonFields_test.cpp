// Forgiving field reads: defaults for missing fields, reports for wrong types and misspelt names.
#include "tools/common/JsonFields.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/common/ToolLog.hpp"
#include "tools/testing/TempDir.hpp"

namespace content {
namespace {

TEST(JsonFields, ReadsPresentFieldsAndDefaultsMissingOnes) {
    const Json object = {{"bpm", 96}, {"name", "menu"}, {"loop", true}};
    // 96 is stored as an integer and must still be read as a number.
    EXPECT_EQ(NumberField(object, "bpm", 60, "here"), 96.0);
    // "gate" and "other" are absent, so the fallback comes back.
    EXPECT_EQ(NumberField(object, "gate", 0.9, "here"), 0.9);
    EXPECT_EQ(TextField(object, "name", "", "here"), "menu");
    EXPECT_TRUE(FlagField(object, "loop", false, "here"));
    EXPECT_FALSE(FlagField(object, "other", false, "here"));
}

TEST(JsonFields, AWrongTypeIsReportedWithItsPlaceAndTheDefaultIsUsed) {
    const Json object = {{"bpm", "fast"}, {"loop", 1}};
    // The error count carries on across tests in the same process, so only the increase is
    // compared.
    const int errors = ToolLog::ErrorCount();
    EXPECT_EQ(NumberField(object, "bpm", 60, "Songs.json: score 'menu'"), 60.0);
    // The number 1 does not pass for true. This makes the second of the two errors counted below.
    EXPECT_FALSE(FlagField(object, "loop", false, "Songs.json: score 'menu'"));
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 2);
    // The caller's description of the place comes first in the message, so the faulty entry can be
    // found in its file.
    EXPECT_TRUE(ToolLog::Contains("Songs.json: score 'menu': 'bpm' should be a number"));
}

TEST(JsonFields, UnknownKeysAreWarnedAbout) {
    // One known name and one misspelt one; "decay" is known but absent, which is no cause for a
    // warning.
    WarnUnknownKeys({{"attack", 0.1}, {"atack", 0.2}}, {"attack", "decay"}, "Instruments.json: flute");
    EXPECT_TRUE(ToolLog::Contains("Instruments.json: flute: unknown field 'atack'"));
    EXPECT_FALSE(ToolLog::Contains("unknown field 'attack'"));
}

TEST(JsonFields, LoadJsonFileReportsMissingAndBrokenFiles) {
    testing::TempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read back. The object breaks off after the colon and cannot be parsed.
    std::ofstream(dir / "broken.json") << "{ \"a\": ";
    std::ofstream(dir / "good.json") << "{ \"a\": 1 }";
    // Both failures give an empty result, but only the unparsable file is reported as invalid
    // JSON.
    EXPECT_FALSE(LoadJsonFile(dir / "missing.json"));
    EXPECT_FALSE(LoadJsonFile(dir / "broken.json"));
    EXPECT_TRUE(ToolLog::Contains("broken.json is not valid JSON"));
    const auto good = LoadJsonFile(dir / "good.json");
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["a"], 1);
}

TEST(JsonFields, PlainNamesAreSafeFileNames) {
    for (const char* name : {"xylo_C4", "test_hello", "Menu2"}) EXPECT_TRUE(IsPlainName(name)) << name;
    // Empty text, path parts, a space, a sharp sign and a UTF-8 accented letter: each breaks the
    // rule in its own way.
    for (const char* name : {"", "../up", "a b", "x/y", "C#4", "caf\xc3\xa9"})
        EXPECT_FALSE(IsPlainName(name)) << name;
}

}  // namespace
}  // namespace content
