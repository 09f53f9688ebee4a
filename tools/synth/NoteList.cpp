// Parsing of note tokens and equal-tempered tuning (A4 = 440 Hz).
#include "tools/synth/NoteList.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// The MIDI number of x for the pitchless hit: A4, a neutral value for tone instruments that meet one.
constexpr int kHitPitch = 69;

// Accepts the text only when all of it is one number: "1.5x" stops before the end and gives
// nothing, as does an empty text. from_chars does not depend on the locale, so the decimal sign is
// a point on every machine.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first slash, so "1/3" gives 0.333, while "1/2/3" fails because "2/3" is not a
// number. A zero divisor is refused here, before the division.
std::optional<double> ParseBeats(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ParseNumber(text);
    const auto top = ParseNumber(text.substr(0, slash)), bottom = ParseNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0.0) return std::nullopt;
    return *top / *bottom;
}

}  // namespace

std::optional<int> NoteList::MidiNumber(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // This check must come first, as the letter is the index into the table above. Lower-case
    // letters are refused too.
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitone[name[0] - 'A'];
    size_t at = 1;
    // Accidentals add up and may carry the note out of its octave: F##5 is 5 + 2 = 7 semitones
    // above C5, and Cb4 is -1, which lands on B3.
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
        semitone += name[at] == '#' ? 1 : -1;
    int octave = 0;
    const std::string_view digits = name.substr(at);
    // The octave may be negative and has to use up the rest of the name, so "C-1" is read and
    // "C4x" is not.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Octave -1 starts at 0, hence the + 1: C4 is (4 + 1) * 12 + 0 = 60.
    const int midi = (octave + 1) * 12 + semitone;
    // Checked on the sum and not on the octave, since G9 is 127 and still fits while G#9 is 128
    // and does not.
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

// Twelve numbers up double the frequency, so 81 gives 880 Hz. The number may be fractional, which
// lets a track be transposed by parts of a semitone.
double NoteList::Frequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

NoteList NoteList::Parse(std::string_view text, const std::string& where) {
    NoteList list;
    std::istringstream words{std::string(text)};
    std::string token;
    while (words >> token) {
        auto fail = [&](const std::string& why) {
            ToolLog::Error("[NoteList.Parse] " + where + ": '" + token + "' " + why);
        };
        NoteEvent event;
        event.beat = list.beats;
        std::string_view rest = token;
        if (const size_t at = rest.find('@'); at != std::string_view::npos) {
            const auto velocity = ParseNumber(rest.substr(at + 1));
            if (!velocity || *velocity < 0.0 || *velocity > 1.0)
                fail("has a velocity outside 0..1");
            else
                event.velocity = *velocity;
            rest = rest.substr(0, at);
        }
        if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
            const auto beats = ParseBeats(rest.substr(colon + 1));
            if (!beats || *beats <= 0.0)
                fail("has no positive length; 1 beat is used");
            else
                event.beats = *beats;
            rest = rest.substr(0, colon);
        }
        // Time moves on before the pitch is looked at, so rests and unreadable names still take up
        // their beats: in "C4 H4:2 D4" the D4 starts at beat 3.
        list.beats += event.beats;
        if (rest == "R") continue;
        if (rest == "x") {
            event.pitches.push_back(kHitPitch);
        } else {
            size_t from = 0;
            // The <= lets an empty name after a trailing '+' be reported, as in "C4+". After the
            // last name, from is one past the size and the loop ends.
            while (from <= rest.size()) {
                const size_t plus = std::min(rest.find('+', from), rest.size());
                // A bad name drops only itself from a chord: "C4+H4" still sounds its C4.
                if (const auto midi = MidiNumber(rest.substr(from, plus - from)))
                    event.pitches.push_back(*midi);
                else
                    fail("is not a note name like C4, F#5 or Bb3; it is left out");
                from = plus + 1;
            }
        }
        if (!event.pitches.empty()) list.events.push_back(std::move(event));
    }
    return list;
}

}  // namespace content
