// The song texts: the tempo token table and duration classes, how texts split into tokens, and what
// a song that does not fit its keys plays.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/LogCapture.hpp"
#include "games/xylophone/Xylophone_Note.hpp"
#include "games/xylophone/Xylophone_Song.hpp"

namespace Tumblewick::Games::Xylophone {
namespace {

// One row checks two steps in a chain: the token's value, then the duration class of that value.
struct TempoCase {
    const char* token;
    // Not a number marks a row whose result is tested with isnan, since it equals nothing, itself
    // included.
    float value;  // NaN: not a number
    int durationClass;
};

TEST(Xylophone_Song, TempoTokensReadAsTheTablePicksTheirPictures) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // The rows sit on and around the class borders 2, 4 and 8 (8 is still class 4, 16 is class 5),
    // then cover zero divisors, signs, inner spaces and tokens that are no integer. "8/3" is about
    // 2.67 and so class 2.
    const TempoCase cases[] = {
        {"1", 1, 0},       {"1/2", 0.5f, 0},  {"3/2", 1.5f, 0}, {"2", 2, 1},      {"3", 3, 2},
        {"4", 4, 3},       {" 4 ", 4, 3},     {"8", 8, 4},      {"9/2", 4.5f, 4}, {"16", 16, 5},
        {"1/0", inf, 5},   {"-1/0", -inf, 0}, {"0/0", nan, 0},  {"1/2/3", 1, 0},  {"", 0, 0},
        {"+8", 8, 4},      {" -2 ", -2, 0},   {"x", 0, 0},      {"4x", 0, 0},     {"8/3", 8.0f / 3, 2},
        {" 8 / 2 ", 4, 3},
    };
    for (const TempoCase& c : cases) {
        // Names the token in a failure message, as all rows share the same assertions.
        SCOPED_TRACE(std::string("token '") + c.token + "'");
        float value = TempoValue(c.token);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value));
        else
            EXPECT_FLOAT_EQ(value, c.value);
        // Uses the value just read, not the table's, so infinity and not a number also pass
        // through DurationClass.
        EXPECT_EQ(Xylophone_Note::DurationClass(value), c.durationClass);
    }
}

TEST(Xylophone_Song, TextsSplitAtEveryCommaKeepingEmptyTokens) {
    EXPECT_EQ(SplitSongText("C5, D5 ,E5"), (std::vector<std::string>{"C5", "D5", "E5"}));
    EXPECT_EQ(SplitSongText("4,,2"), (std::vector<std::string>{"4", "", "2"}));
    // Empty text is one empty token, not none; this is why the "empty texts" song below fails on
    // note 1.
    EXPECT_EQ(SplitSongText(""), (std::vector<std::string>{""}));
    // The line break after the last comma is trimmed away, but its token stays.
    EXPECT_EQ(SplitSongText("4,\n"), (std::vector<std::string>{"4", ""}));
}

// `keys` holds the expected key indices in playing order; `logged` is a part of the expected
// message, not the whole.
struct ReadCase {
    const char* what;
    const char* notes;
    const char* tempos;
    std::vector<int> keys;
    const char* logged;  // empty: nothing
};

TEST(Xylophone_Song, ASongPlaysTheNotesBothListsGiveAndNeverANameThatIsNoKey) {
    const std::map<std::string, int> keys = {{"C5", 0}, {"D5", 1}, {"E5", 2}};
    // The first unknown name empties the result even after a good one: "C5,G9,E5" gives no notes,
    // not {0}. Note numbers in the messages count from 1.
    const ReadCase cases[] = {
        {"equal lists", "C5,E5,D5", "4,2,8", {0, 2, 1}, ""},
        {"more notes than tempos", "C5,D5,E5", "4,4", {0, 1}, "3 notes but 2 tempos; only the first 2"},
        {"more tempos than notes", "E5", "4,4,4", {2}, "1 notes but 3 tempos; only the first 1"},
        {"an unknown name", "C5,G9,E5", "4,4,4", {}, "note 2 'G9' is not a key name"},
        {"an empty note token", "C5,,E5", "4,4,4", {}, "note 2 '' is not a key name"},
        {"empty texts", "", "", {}, "note 1 '' is not a key name"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each row keeps one song's messages out of the next row's check.
        engine::test::LogCapture log;
        std::vector<int> read;
        for (const Xylophone_SongNote& note : ReadSong({"Test", c.notes, c.tempos}, keys))
            read.push_back(note.noteIdx);
        EXPECT_EQ(read, c.keys);
        // A row with no expected text demands a silent log, so a needless warning fails too.
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
    auto notes = ReadSong({"Test", "C5,D5", "1/2, 16"}, keys);
    // An assertion that stops the test here, because the next lines index the list.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].tempo, 0.5f);
    EXPECT_FLOAT_EQ(notes[1].tempo, 16);
}

}  // namespace
}  // namespace Tumblewick::Games::Xylophone
