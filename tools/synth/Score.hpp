// A sound described as data: tracks of note lists played by named instruments at a tempo. Effects and
// songs are both scores. A looping score lasts exactly its beats, and the tails still ringing at its end
// are wrapped round to its start, so the loop joins without a gap or a click.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/common/JsonFields.hpp"
#include "tools/synth/Instrument.hpp"
#include "tools/synth/NoteList.hpp"

namespace content {

struct Track {
    std::string instrument;
    NoteList notes;
    double volume = 1.0;
    double transpose = 0.0;  // semitones
    double start = 0.0;      // beats of silence before the first note
    double gate = 0.9;       // part of each note's length that it is held
};

struct Score {
    std::string name;
    double bpm = 60.0;
    bool loop = false;
    double peakDb = -3.0;
    std::optional<double> rmsDb;  // when given, loudness decides the level and peakDb is only a ceiling
    std::vector<Track> tracks;

    // { "bpm": 96, "loop": true, "rmsDb": -20, "tracks": [ { "instrument": "flute", "notes": "C5:2 E5" } ] }
    static std::optional<Score> FromJson(const Json& json, const std::string& name, const std::string& where);

    // The finished clip: normalised and faded at both ends; empty (and reported) when silent.
    std::vector<float> Render(const InstrumentSet& instruments, int sampleRate) const;
};

}  // namespace content
