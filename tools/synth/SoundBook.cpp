// Reads scores and expands note sets into one score per pitch.
#include "tools/synth/SoundBook.hpp"

#include <set>
#include <sstream>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// { "prefix": "xylo_", "instrument": "xylophone", "pitches": "C4 D4 E4", "seconds": 1.5, "peakDb": -3 }
void ExpandNoteSet(const Json& set, const std::string& where, std::vector<Score>& scores) {
    if (!set.is_object()) {
        ToolLog::Error("[SoundBook.Load] " + where + " is not an object");
        return;
    }
    WarnUnknownKeys(set, {"prefix", "instrument", "pitches", "seconds", "peakDb"}, where);
    const std::string prefix = TextField(set, "prefix", "", where);
    const double seconds = NumberField(set, "seconds", 1.0, where);
    if (seconds <= 0.0) {
        ToolLog::Error("[SoundBook.Load] " + where + ": seconds must be above 0");
        return;
    }
    // At 60 bpm a beat lasts one second, so the seconds of the set can be written as the beats of
    // a note.
    Json score = {{"bpm", 60.0}, {"peakDb", NumberField(set, "peakDb", -3.0, where)}};
    std::istringstream pitches(TextField(set, "pitches", "", where));
    std::string pitch;
    // An empty list of pitches makes no scores and is not an error.
    while (pitches >> pitch) {
        // Only the tracks change from pitch to pitch. The note is written as text, 1.5 seconds of
        // C4 becoming "C4:1.500000", and goes through Score::FromJson, so it gets the same
        // defaults and checks as a score written by hand.
        score["tracks"] = Json::array({{{"instrument", TextField(set, "instrument", "", where)},
                                        {"notes", pitch + ":" + std::to_string(seconds)}}});
        if (auto parsed = Score::FromJson(score, prefix + pitch, where + " pitch " + pitch))
            scores.push_back(*parsed);
    }
}

}  // namespace

// Collects the written scores first and the expanded note sets after them, then filters the whole
// list by name.
std::vector<Score> SoundBook::Load(const Json& document, const std::string& where) {
    std::vector<Score> scores;
    if (!document.is_object()) {
        ToolLog::Error("[SoundBook.Load] " + where + " should be an object with scores and note sets");
        return scores;
    }
    WarnUnknownKeys(document, {"scores", "noteSets"}, where);
    // Kept in a variable because items() only refers to its object; the loop below would otherwise
    // walk over a temporary that is gone.
    Json named = document.value("scores", Json::object());
    if (!named.is_object()) {
        ToolLog::Error("[SoundBook.Load] " + where + ": scores should map names to scores");
        named = Json::object();
    }
    for (const auto& [name, json] : named.items()) {
        if (auto score = Score::FromJson(json, name, where + ": score '" + name + "'"))
            scores.push_back(*score);
    }
    const Json sets = document.value("noteSets", Json::array());
    for (size_t i = 0; sets.is_array() && i < sets.size(); ++i) {
        ExpandNoteSet(sets[i], where + ": note set " + std::to_string(i), scores);
    }
    // Names are checked after the expansion because a pitch can spoil one: the prefix "n_" with
    // C#5 gives "n_C#5". Of two equal names the first is kept, so a written score wins over one
    // from a note set.
    std::vector<Score> kept;
    std::set<std::string> names;
    for (Score& score : scores) {
        if (!IsPlainName(score.name)) {
            ToolLog::Error("[SoundBook.Load] " + where + ": '" + score.name +
                           "' cannot name a file; use letters, digits and underscores");
        } else if (!names.insert(score.name).second) {
            ToolLog::Error("[SoundBook.Load] " + where + ": '" + score.name + "' is defined twice");
        } else {
            kept.push_back(std::move(score));
        }
    }
    return kept;
}

}  // namespace content
