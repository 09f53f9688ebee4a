// Note names, tuning and the note-list text of the scores.
#include "tools/synth/NoteList.hpp"

#include <gtest/gtest.h>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// These tests call the static functions of NoteList directly and compare numbers; no sound is
// made. Names and tuning are checked first, because Parse builds on MidiNumber. The two Parse
// tests then follow the running beat count, which has to come out right after rests and after bad
// tokens alike. Errors are counted as a difference, as the log goes on counting across tests.
TEST(NoteList, NoteNamesGiveMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    for (const Case c :
         {Case{"C4", 60}, Case{"A4", 69}, Case{"C#4", 61}, Case{"Db4", 61}, Case{"B3", 59}, Case{"Cb4", 59},
          Case{"C6", 84}, Case{"F##5", 79}, Case{"C-1", 0}, Case{"G9", 127}}) {
        EXPECT_EQ(NoteList::MidiNumber(c.name), c.midi) << c.name;
    }
    // Among these, "C" lacks an octave, "C4x" has something after it, and "G#9" would be 128, one
    // above the range.
    for (const char* bad : {"", "H4", "c4", "C", "C4x", "G#9", "4"})
        EXPECT_FALSE(NoteList::MidiNumber(bad)) << bad;
}

TEST(NoteList, EqualTemperamentFromA440) {
    // Whole octaves from A4 are exact powers of two, so these two need no tolerance; the others
    // are irrational and are compared to a thousandth.
    EXPECT_DOUBLE_EQ(NoteList::Frequency(69), 440.0);
    EXPECT_DOUBLE_EQ(NoteList::Frequency(81), 880.0);
    EXPECT_NEAR(NoteList::Frequency(60), 261.626, 0.001);
    EXPECT_NEAR(NoteList::Frequency(84), 1046.502, 0.001);
}

TEST(NoteList, TokensCarryLengthVelocityChordsAndRests) {
    const NoteList list = NoteList::Parse("C4 E4:0.5@0.7 R:1.5 C4+E4+G4:2 x:1/3", "test");
    // Five tokens give four events, as the rest only moves the time on.
    ASSERT_EQ(list.events.size(), 4u);
    EXPECT_DOUBLE_EQ(list.beats, 1 + 0.5 + 1.5 + 2 + 1.0 / 3);
    EXPECT_EQ(list.events[0].pitches, std::vector<int>{60});
    EXPECT_DOUBLE_EQ(list.events[0].beats, 1.0);
    EXPECT_DOUBLE_EQ(list.events[1].beat, 1.0);
    EXPECT_DOUBLE_EQ(list.events[1].velocity, 0.7);
    EXPECT_DOUBLE_EQ(list.events[2].beat, 3.0);  // after the rest
    EXPECT_EQ(list.events[2].pitches, (std::vector<int>{60, 64, 67}));
    EXPECT_DOUBLE_EQ(list.events[3].beats, 1.0 / 3);
    EXPECT_EQ(list.events[3].pitches.size(), 1u);
}

TEST(NoteList, BadTokensAreReportedAndKeepTheTimingOfTheRest) {
    const int errors = ToolLog::ErrorCount();
    const NoteList list = NoteList::Parse("C4 H4:2 D4:-1 E4@3 F4:1/0 G4", "Songs.json: score 'menu'");
    // Four tokens are at fault, each in one way: an unknown letter, a negative length, a velocity
    // above 1 and a division by zero.
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 4);
    EXPECT_TRUE(ToolLog::Contains("Songs.json: score 'menu': 'H4:2' is not a note name"));
    ASSERT_EQ(list.events.size(), 5u);  // C4, D4, E4, F4 and G4; H4 became a 2-beat rest
    // One beat of C4 and the two beats of H4 come before D4.
    EXPECT_DOUBLE_EQ(list.events[1].beat, 3.0);
    EXPECT_DOUBLE_EQ(list.events[1].beats, 1.0);
    EXPECT_DOUBLE_EQ(list.events[2].velocity, 1.0);
    // 1 + 2 + 1 + 1 + 1: the refused lengths of D4 and F4 count as the default beat.
    EXPECT_DOUBLE_EQ(list.events.back().beat, 6.0);
    EXPECT_DOUBLE_EQ(list.beats, 7.0);
}

}  // namespace
}  // namespace content
