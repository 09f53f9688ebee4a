// The sound books as the build gathers them from the app and every game, rendered: every sound the
// games ask for exists, each xylophone bar sounds its note, and nothing clips or starts or ends with a
// click.
#include "tools/synth/SoundBook.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>

#include "tools/common/AudioShaping.hpp"
#include "tools/common/ToolLog.hpp"
#include "tools/synth/NoteList.hpp"
#include "tools/testing/Signal.hpp"

namespace content {
namespace {

// The first tests read the real asset files: Book loads a file, renders its scores in parallel and
// keeps the clips, and the tests then measure those clips for pitch, length, loudness and clean
// ends. The last two use inline JSON and look only at which scores Load returns. The limits here
// are demands on the content as well as on the code, so an edit to a sound file can fail a test
// without any change in the program.
constexpr int kRate = 44100;

// Keeps the score beside its samples, so that a test can also ask for settings such as the loop
// flag.
struct Rendered {
    Score score;
    std::vector<float> samples;
};

const InstrumentSet& AssetInstruments() {
    // The rendering threads may get here at the same time; a local static is still initialised
    // only once, and the others wait for it.
    static const InstrumentSet set =
        Instrument::LoadSet(*LoadJsonFile(TW_ASSETS_DIR "/audio/Instruments.json"), "Instruments.json");
    return set;
}

// Each book is rendered once for all the tests that listen to it.
const std::map<std::string, Rendered>& Book(const std::string& file) {
    static std::map<std::string, std::map<std::string, Rendered>> books;
    if (!books.count(file)) {
        const auto json = LoadJsonFile(TW_CONTENT_DIR "/audio/" + file);
        EXPECT_TRUE(json) << file;
        std::vector<std::future<Rendered>> renders;
        // If the file could not be read, an empty object takes its place, so the book is empty and
        // the failure is recorded above.
        for (const Score& score : SoundBook::Load(json.value_or(Json::object()), file)) {
            // The score is captured by copy because the list it comes from is gone after the loop,
            // while the threads may still be running.
            renders.push_back(std::async(std::launch::async, [score] {
                return Rendered{score, score.Render(AssetInstruments(), kRate)};
            }));
        }
        auto& book = books[file];
        for (auto& render : renders) {
            // Waits for the render to finish, so the book is complete before it is returned.
            Rendered r = render.get();
            book.emplace(r.score.name, std::move(r));
        }
    }
    return books[file];
}

TEST(SoundBook, TheAssetFilesLoadWithoutAComplaint) {
    // Read before the first load. A book that is already kept is not loaded again and would add no
    // errors, so this test relies on running before the others that use the files.
    const int errors = ToolLog::ErrorCount();
    EXPECT_FALSE(AssetInstruments().empty());
    EXPECT_FALSE(Book("Sounds.json").empty());
    EXPECT_FALSE(Book("Songs.json").empty());
    EXPECT_EQ(ToolLog::ErrorCount(), errors);
}

TEST(SoundBook, EverySoundTheGamesUseIsThere) {
    std::vector<std::string> sounds = {"click", "pop",   "whoosh", "sparkle", "success", "error", "jingle",
                                       "cheer", "party", "splash", "bubble",  "scratch", "ring",  "button"};
    // The white keys over two octaves, C4 to C6, which makes fifteen bars.
    for (const char* note :
         {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"}) {
        sounds.push_back(std::string("xylo_") + note);
    }
    for (const std::string& name : sounds) EXPECT_TRUE(Book("Sounds.json").count(name)) << name;
    for (const char* name :
         {"menu", "xylophone", "toy_phone", "shape_sorter", "animal_wheel", "letter_carousel", "memory_cards",
          "market", "doodle_pad", "animal_care", "balloon_airplane"}) {
        const auto song = Book("Songs.json").find(name);
        // Stops the test here, since the next check reads through the iterator.
        ASSERT_NE(song, Book("Songs.json").end()) << name;
        EXPECT_TRUE(song->second.score.loop) << name;
    }
}

TEST(SoundBook, NothingClipsAndEveryClipFadesInAndOut) {
    for (const char* file : {"Sounds.json", "Songs.json"}) {
        for (const auto& [name, rendered] : Book(file)) {
            const std::vector<float>& s = rendered.samples;
            ASSERT_FALSE(s.empty()) << name;
            // The ceiling is -3 dB; the last hundredth allows for rounding.
            EXPECT_LE(testing::ToDb(Peak(s)), -2.99) << name;
            EXPECT_LT(std::abs(s.front()), 1e-3) << name;
            EXPECT_LT(std::abs(s.back()), 1e-3) << name;
            // Both ends stay inside a 2 ms raised-cosine ramp up to the -3 dBFS ceiling: the clip can
            // neither start nor stop with a jump.
            const size_t ramp = size_t(0.002 * kRate);
            for (size_t i = 0; i < std::min(ramp, s.size()); ++i) {
                // 0.708 is -3 dB as an amplitude. The bound starts at 0.0001 for the outermost
                // sample and reaches about 0.354 halfway, at sample 44.
                const float bound =
                    0.708f * float(0.5 - 0.5 * std::cos(3.141592653589793 * double(i) / ramp)) + 1e-4f;
                EXPECT_LE(std::abs(s[i]), bound) << name << " at " << i;
                EXPECT_LE(std::abs(s[s.size() - 1 - i]), bound) << name << " at end - " << i;
            }
        }
    }
}

TEST(SoundBook, EachXylophoneBarSoundsItsNote) {
    int bars = 0;
    for (const auto& [name, rendered] : Book("Sounds.json")) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        if (name.rfind("xylo_", 0) != 0) continue;
        ++bars;
        // The five characters of the prefix are cut off, leaving a note name such as "C4".
        const double hz = NoteList::Frequency(*NoteList::MidiNumber(name.substr(5)));
        // Overtones can add zero crossings within a period, so the pitch is taken from the period
        // at which the wave repeats.
        const double heard =
            testing::AutocorrelationPitch(testing::Window(rendered.samples, 0.05, 0.2, kRate), kRate);
        // Half a percent is less than 9 cents, far from the next semitone.
        EXPECT_NEAR(heard, hz, hz * 0.005) << name;
        // A mallet: bright at the strike, dying away within about a second and a half.
        EXPECT_LT(rendered.samples.size(), size_t(1.6 * kRate)) << name;
        const double strike = testing::Rms(testing::Window(rendered.samples, 0.0, 0.1, kRate));
        const double late = testing::Rms(testing::Window(rendered.samples, 0.8, 0.1, kRate));
        // A factor of ten is 20 dB between the first tenth of a second and the one starting at 0.8
        // s.
        EXPECT_GT(strike, 10.0 * late) << name;
    }
    // Without this count the loop would pass even if no bar were found.
    EXPECT_EQ(bars, 15);
}

TEST(SoundBook, EffectsAreShortAndTheJingleLastsTwoToThreeSeconds) {
    for (const auto& [name, rendered] : Book("Sounds.json")) {
        EXPECT_LT(rendered.samples.size(), size_t(3.2 * kRate)) << name;
    }
    const double jingle = Book("Sounds.json").at("jingle").samples.size() / double(kRate);
    EXPECT_GE(jingle, 2.0);
    EXPECT_LE(jingle, 3.0);
    // 0.15 s is 6615 samples.
    EXPECT_LT(Book("Sounds.json").at("click").samples.size(), size_t(0.15 * kRate));
}

TEST(SoundBook, SongsAreEquallyLoudAndGentle) {
    for (const auto& [name, rendered] : Book("Songs.json")) {
        // Measured on the finished clip, so a song whose peaks reach the ceiling before it gets
        // this loud fails as well.
        EXPECT_NEAR(testing::ToDb(testing::Rms(rendered.samples)), -21.0, 0.5) << name;
        EXPECT_GT(rendered.samples.size(), size_t(8 * kRate)) << name;
    }
}

TEST(SoundBook, NoteSetsAndNamesAreChecked) {
    const int errors = ToolLog::ErrorCount();
    const std::vector<Score> scores = SoundBook::Load(Json::parse(R"({
        "scores": { "beep": { "tracks": [] }, "bad name": { "tracks": [] } },
        "noteSets": [ { "prefix": "n_", "instrument": "sine", "pitches": "C4 G4 C#5", "seconds": 0.5 },
                      { "prefix": "beep", "pitches": "" },
                      { "prefix": "z_", "pitches": "C4", "seconds": 0 } ] })"),
                                                      "test");
    std::vector<std::string> names;
    for (const Score& score : scores) names.push_back(score.name);
    // The written score comes before those of the note sets. The set with the prefix "beep" has no
    // pitches and adds nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"beep", "n_C4", "n_G4"}));
    EXPECT_TRUE(ToolLog::Contains("'bad name' cannot name a file"));
    EXPECT_TRUE(ToolLog::Contains("'n_C#5' cannot name a file"));
    EXPECT_TRUE(ToolLog::Contains("seconds must be above 0"));
    // One error each for the space in "bad name", the '#' in "n_C#5" and the zero seconds; the
    // last set is dropped before its pitches are read.
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 3);
    // Guards the indexing in the next two lines.
    ASSERT_EQ(scores[1].tracks.size(), 1u);
    EXPECT_EQ(scores[1].tracks[0].instrument, "sine");
    // Half a second is half a beat, as a note set plays at 60 bpm.
    EXPECT_DOUBLE_EQ(scores[1].tracks[0].notes.beats, 0.5);
}

TEST(SoundBook, AScoreDefinedTwiceIsReported) {
    const std::vector<Score> scores = SoundBook::Load(Json::parse(R"({
        "scores": { "xylo_C4": { "tracks": [] } },
        "noteSets": [ { "prefix": "xylo_", "instrument": "xylophone", "pitches": "C4 D4" } ] })"),
                                                      "test");
    // Three scores are gathered; the xylo_C4 of the note set is dropped, which leaves the written
    // one and xylo_D4.
    EXPECT_EQ(scores.size(), 2u);
    EXPECT_TRUE(ToolLog::Contains("'xylo_C4' is defined twice"));
}

}  // namespace
}  // namespace content
