// The text form of melodies in assets/audio: space-separated tokens PITCH[:BEATS][@VELOCITY]. PITCH is a
// note name with octave (C4, F#5, Bb3), a chord of them joined by '+' (C4+E4+G4), R for a rest, or x for
// a hit without pitch (noise instruments). BEATS (a number or a fraction like 1/3) defaults to 1,
// VELOCITY (0..1) to 1.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct NoteEvent {
    double beat = 0.0;         // start, counted from the list's start
    double beats = 1.0;        // length
    std::vector<int> pitches;  // MIDI note numbers, one per chord note
    double velocity = 1.0;
};

struct NoteList {
    std::vector<NoteEvent> events;
    double beats = 0.0;  // whole length, rests included

    // Bad tokens are reported and kept as rests so that the rest of the line keeps its timing.
    static NoteList Parse(std::string_view text, const std::string& where);
    static std::optional<int> MidiNumber(std::string_view name);
    static double Frequency(double midi);
};

}  // namespace content
