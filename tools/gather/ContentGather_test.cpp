/*
 * Checks the gathering of named JSON entries, sectioned sound books and CSV tables, both when it
 * succeeds and when it must fail. Each test writes small files through the fixture, passes the
 * returned paths to GatherJson or GatherCsv, and compares the resulting text or its parsed form.
 * Failures are checked twice: by the empty result and by the message in ToolLog. That log keeps
 * lines from earlier tests, so several checks include the file's path to tie the message to their
 * own input.
 */
#include "tools/gather/ContentGather.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/common/ToolLog.hpp"
#include "tools/testing/TempDir.hpp"

namespace content {
namespace {

struct Gather : ::testing::Test {
    testing::TempDir dir;
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps "\r\n" and "\n" as the test wrote them.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(Gather, JsonEntriesOfEveryFileInOneObject) {
    auto app = Write("app.json", R"({"dog": {"emoji": "d"}, "cat": {"emoji": "c"}})");
    auto game = Write("game.json", R"({"Game_hole": {"shape": "circle"}})");
    auto gathered = GatherJson({app, game}, false);
    ASSERT_TRUE(gathered);
    // ordered_json is needed for the order check: plain json sorts its keys and would put
    // "Game_hole" before "dog".
    auto json = nlohmann::ordered_json::parse(*gathered);
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["Game_hole"]["shape"], "circle");
    EXPECT_EQ(json.begin().key(), "dog") << "the order of the files and of their entries stays";
}

TEST_F(Gather, AKeyInTwoFilesFailsNamingBoth) {
    auto app = Write("app.json", R"({"pop": {"clip": "Sounds/pop"}})");
    auto game = Write("game.json", R"({"other": {}, "pop": {"clip": "Sounds/pop2"}})");
    EXPECT_FALSE(GatherJson({app, game}, false));
    EXPECT_TRUE(ToolLog::Contains("\"pop\" is defined in both " + app + " and " + game));
}

TEST_F(Gather, SoundBooksGatherEachSectionApart) {
    auto app = Write("app.json", R"({"scores": {"pop": {}}, "noteSets": [{"prefix": "xylo_"}]})");
    auto game =
        Write("game.json", R"({"scores": {"bars": {}, "ding": {}}, "noteSets": [{"prefix": "bell_"}]})");
    auto gathered = GatherJson({app, game}, true);
    ASSERT_TRUE(gathered);
    auto json = nlohmann::json::parse(*gathered);
    // One score from the first file and two from the second; the note sets are joined in file
    // order, so "bell_" comes after "xylo_".
    EXPECT_EQ(json["scores"].size(), 3u);
    ASSERT_EQ(json["noteSets"].size(), 2u);
    EXPECT_EQ(json["noteSets"][1]["prefix"], "bell_");

    auto clash = Write("clash.json", R"({"scores": {"pop": {}}})");
    EXPECT_FALSE(GatherJson({app, clash}, true));
    // The reported key includes its section, which tells this clash from one between top-level
    // names.
    EXPECT_TRUE(ToolLog::Contains("\"scores/pop\" is defined in both " + app + " and " + clash));
}

TEST_F(Gather, BrokenFilesFail) {
    auto good = Write("good.json", R"({"a": {}})");
    // The good file comes first in each call, which shows that one bad file is enough to lose the
    // result. Each call takes its own starting error count, so errors from the calls before do not
    // decide it.
    EXPECT_FALSE(GatherJson({good, Write("bad.json", "{ nope")}, false));
    EXPECT_TRUE(ToolLog::Contains("bad.json is not JSON"));
    EXPECT_FALSE(GatherJson({good, Write("list.json", "[1, 2]")}, false));
    EXPECT_TRUE(ToolLog::Contains("list.json is not an object of name: entry"));
    EXPECT_FALSE(GatherJson({good, dir / "missing.json"}, false));
}

// The first file ends its lines with "\r\n" and the second with "\n"; the result has "\n" after
// each row. The comma, the line break inside "Uno\ndos" and the doubled quotes must come through
// untouched, and the second header must not be repeated.
TEST_F(Gather, TablesKeepOneHeaderAndEveryRowAsWritten) {
    auto app = Write("app.csv", "Code,English,Spanish\r\nHELLO,Hello,Hola\r\n");
    auto game = Write(
        "game.csv",
        "Code,English,Spanish\n\"GAME_LINE\",\"One, two\",\"Uno\ndos\"\nGAME_QUOTE,\"a \"\"b\"\"\",c\n");
    auto gathered = GatherCsv({app, game});
    ASSERT_TRUE(gathered);
    EXPECT_EQ(*gathered,
              "Code,English,Spanish\nHELLO,Hello,Hola\n\"GAME_LINE\",\"One, two\",\"Uno\ndos\"\n"
              "GAME_QUOTE,\"a \"\"b\"\"\",c\n");
}

TEST_F(Gather, TablesFailOnACodeInTwoFilesOrAnotherHeader) {
    auto app = Write("app.csv", "Code,English\nHELLO,Hello\n");
    // The code is quoted here and bare in the first file, yet both must count as the same key.
    auto twice = Write("twice.csv", "Code,English\n\"HELLO\",Hi\n");
    EXPECT_FALSE(GatherCsv({app, twice}));
    EXPECT_TRUE(ToolLog::Contains("\"HELLO\" is defined in both " + app + " and " + twice));
    // HALLO does not clash with HELLO, so the different header alone makes this fail.
    auto other = Write("other.csv", "Code,German\nHALLO,Hallo\n");
    EXPECT_FALSE(GatherCsv({app, other}));
    EXPECT_TRUE(ToolLog::Contains(other + " has the header \"Code,German\""));
}

}  // namespace
}  // namespace content
