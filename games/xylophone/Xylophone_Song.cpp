// Reading the xylophone's song texts.
#include "games/xylophone/Xylophone_Song.hpp"

#include <charconv>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace Tumblewick::Games::Xylophone {

namespace {

// The result is a view into the caller's text, so that text must outlive it. Text of nothing but
// white space gives an empty view.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Gives one part more than there are separators, so the result is never empty and TempoValue may
// read parts[0] unchecked. The parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(at, start);
        // When the text ends in a separator, start equals its size; substr allows that and yields
        // the last empty part.
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A decimal integer with an optional sign and surrounding white space; 0 for anything else.
double Integer(std::string_view part) {
    part = Trim(part);
    // from_chars accepts a minus sign but no plus, so the plus is taken off first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    long long value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Parsing must reach the end of the part: "4x" stops at the x and counts as 0, as does a
    // number too large for long long.
    if (error != std::errc() || end != part.data() + part.size()) return 0;
    return static_cast<double>(value);
}

}  // namespace

Xylophone_Song Xylophone_Song::Load(const std::string& path) {
    Xylophone_Song song;
    song.Name = path;
    // Both texts are tried even if the first is missing, so the log names each one that is absent.
    for (auto [field, suffix] :
         {std::pair{&song.Notes, "_Notes.txt"}, std::pair{&song.Tempos, "_Tempos.txt"}}) {
        if (auto text = engine::Resources::LoadText(path + suffix))
            *field = *text;
        else
            engine::Log::Error("ERROR: [Xylophone_Song.Load] no text '" + path + suffix + "'");
    }
    return song;
}

std::vector<std::string> SplitSongText(std::string_view text) {
    std::vector<std::string> tokens;
    // Copies each view into a string, so the tokens do not depend on `text` afterwards.
    for (std::string_view part : Split(text, ',')) tokens.emplace_back(Trim(part));
    return tokens;
}

float TempoValue(std::string_view token) {
    std::vector<std::string_view> parts = Split(Trim(token), '/');
    // Both parts are doubles, so "9/2" gives 4.5 and a zero divisor does not trap as integer
    // division would. "1/2/3" has three parts and takes the line below, giving 1.
    if (parts.size() == 2) return static_cast<float>(Integer(parts[0]) / Integer(parts[1]));
    return static_cast<float>(Integer(parts[0]));
}

std::vector<Xylophone_SongNote> ReadSong(const Xylophone_Song& song, const std::map<std::string, int>& keys) {
    std::vector<std::string> names = SplitSongText(song.Notes);
    std::vector<std::string> tempos = SplitSongText(song.Tempos);
    const std::string where = "[Xylophone_Song.Read] '" + song.Name + "': ";
    if (names.size() != tempos.size())
        engine::Log::Warning("WARNING: " + where + std::to_string(names.size()) + " notes but " +
                             std::to_string(tempos.size()) + " tempos; only the first " +
                             std::to_string(std::min(names.size(), tempos.size())) + " are played");
    std::vector<Xylophone_SongNote> notes;
    // Names beyond the shorter list are not looked up: "C5,G9" with the single tempo "4" plays C5,
    // and G9 raises no error.
    for (std::size_t i = 0; i < names.size() && i < tempos.size(); ++i) {
        auto key = keys.find(names[i]);
        if (key == keys.end()) {
            engine::Log::Error("ERROR: " + where + "note " + std::to_string(i + 1) + " '" + names[i] +
                               "' is not a key name; the song is left out");
            // Returning a fresh list also drops the notes read before the unknown name, so a song
            // is never cut off in the middle.
            return {};
        }
        notes.push_back({key->second, TempoValue(tempos[i])});
    }
    return notes;
}

}  // namespace Tumblewick::Games::Xylophone
