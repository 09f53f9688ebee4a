// A song of the xylophone as two comma-separated texts: `Notes`, the key name of each note, and
// `Tempos`, each note's duration value, which only picks the look of its marker (the song moves on
// when the child presses the right key, never by time). Read once, against the key names, into the
// list of notes a song mode plays.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblewick::Games::Xylophone {

struct Xylophone_Song {
    std::string Name;  // for the log
    std::string Notes;
    std::string Tempos;

    // The two texts of a song stored as "<path>_Notes.txt" and "<path>_Tempos.txt"; a missing text
    // is logged and left empty, which makes the song unplayable.
    static Xylophone_Song Load(const std::string& path);
};

struct Xylophone_SongNote {
    int noteIdx = -1;  // the key it asks for
    float tempo = 0;
};

// The tokens of a song text: split at every comma, empty tokens kept, each trimmed.
std::vector<std::string> SplitSongText(std::string_view text);

// A tempo token's value: "a/b" is the quotient a / b in floating point (1/0 is infinity, 0/0 not a
// number); any other token reads its text before the first "/" as an integer; a part that is not an
// integer counts as 0.
float TempoValue(std::string_view token);

// The song's notes, one per token. A song whose texts do not fit the keys is logged: note names that
// are no key make it unplayable (empty), and of two lists of different lengths only the notes both
// give are played.
std::vector<Xylophone_SongNote> ReadSong(const Xylophone_Song& song, const std::map<std::string, int>& keys);

}  // namespace Tumblewick::Games::Xylophone
