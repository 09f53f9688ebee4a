// Turns tracks into note strikes, mixes them and finishes the clip.
#include "tools/synth/Score.hpp"

#include <algorithm>
#include <cmath>

#include "tools/common/AudioShaping.hpp"
#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// Fades long enough to hide a cut waveform, short enough not to blunt a click or a mallet's strike.
constexpr double kFadeIn = 0.002, kFadeOut = 0.01, kLoopFade = 0.002;

// Gives nothing only when the entry is not an object. Volume, start and gate are pulled into their
// ranges, and an instrument name is not checked before Render looks it up.
std::optional<Track> ReadTrack(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        ToolLog::Error("[Score.FromJson] " + where + " is not an object");
        return std::nullopt;
    }
    WarnUnknownKeys(json, {"instrument", "notes", "volume", "transpose", "start", "gate"}, where);
    Track track;
    track.instrument = TextField(json, "instrument", "", where);
    track.notes = NoteList::Parse(TextField(json, "notes", "", where), where);
    track.volume = std::max(0.0, NumberField(json, "volume", track.volume, where));
    track.transpose = NumberField(json, "transpose", track.transpose, where);
    track.start = std::max(0.0, NumberField(json, "start", track.start, where));
    // A note is never held beyond its own length, and never for less than a hundredth of it.
    track.gate = std::clamp(NumberField(json, "gate", track.gate, where), 0.01, 1.0);
    return track;
}

// The seed depends only on the place of the note in the score, so a rebuild repeats the same noise
// while repeated hits in a track differ from each other. The product may exceed 32 bits; the cast
// keeps the low ones.
uint32_t NoiseSeed(size_t track, size_t event, size_t pitch) {
    return uint32_t(0x9e3779b9u * (track + 1) ^ (event * 7919u + pitch * 104729u + 1u));
}

}  // namespace

std::optional<Score> Score::FromJson(const Json& json, const std::string& name, const std::string& where) {
    if (!json.is_object()) {
        ToolLog::Error("[Score.FromJson] " + where + " is not an object");
        return std::nullopt;
    }
    WarnUnknownKeys(json, {"bpm", "loop", "peakDb", "rmsDb", "tracks"}, where);
    Score score;
    score.name = name;
    score.bpm = NumberField(json, "bpm", score.bpm, where);
    // Render divides by the tempo, so a zero or negative one must not get through.
    if (score.bpm <= 0.0) {
        ToolLog::Error("[Score.FromJson] " + where + ": bpm must be above 0; 60 is used");
        score.bpm = 60.0;
    }
    score.loop = FlagField(json, "loop", score.loop, where);
    score.peakDb = std::min(0.0, NumberField(json, "peakDb", score.peakDb, where));
    // Set only when the field is there, since Render takes the mere presence of a value as the
    // choice of loudness over peak level.
    if (json.contains("rmsDb")) score.rmsDb = std::min(0.0, NumberField(json, "rmsDb", -20.0, where));
    // Missing tracks give an empty list without a complaint here; Render reports such a score as
    // silent.
    const Json tracks = json.value("tracks", Json::array());
    if (!tracks.is_array()) {
        ToolLog::Error("[Score.FromJson] " + where + ": tracks should be a list");
        return score;
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        // A bad track is left out and the others stay. The number in the message counts from 0 and
        // is the place in the file.
        if (auto track = ReadTrack(tracks[i], where + " track " + std::to_string(i)))
            score.tracks.push_back(*track);
    }
    return score;
}

// Works in two passes: the first collects the voices and finds how long they last, the second
// mixes them into a buffer of that size. Then come wrapping or trimming, the level and last the
// fades. An unknown instrument costs only its own track.
std::vector<float> Score::Render(const InstrumentSet& instruments, int sampleRate) const {
    struct Voice {
        const Instrument* instrument;
        NoteStrike strike;
    };
    const double secondsPerBeat = 60.0 / bpm;
    std::vector<Voice> voices;
    // loopEnd is the written length with rests, soundEnd the moment the last tail has died away. A
    // loop is cut at the first, and the buffer has to hold both.
    double loopEnd = 0.0, soundEnd = 0.0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        const auto found = instruments.find(track.instrument);
        if (found == instruments.end()) {
            ToolLog::Error("[Score.Render] '" + name + "' track " + std::to_string(t) +
                           " names no known instrument '" + track.instrument + "'");
            continue;
        }
        loopEnd = std::max(loopEnd, (track.start + track.notes.beats) * secondsPerBeat);
        for (size_t e = 0; e < track.notes.events.size(); ++e) {
            const NoteEvent& event = track.notes.events[e];
            for (size_t p = 0; p < event.pitches.size(); ++p) {
                // At 120 bpm a beat is 0.5 s, so a note of 2 beats with gate 0.9 is held for 2 *
                // 0.5 * 0.9 = 0.9 s.
                NoteStrike strike{(track.start + event.beat) * secondsPerBeat,
                                  event.beats * secondsPerBeat * track.gate,
                                  NoteList::Frequency(event.pitches[p] + track.transpose),
                                  event.velocity * track.volume, NoiseSeed(t, e, p)};
                soundEnd = std::max(soundEnd, strike.start + found->second.Length(strike.gate));
                voices.push_back({&found->second, strike});
            }
        }
    }
    // The extra sample keeps the buffer from being empty even when there are no voices.
    std::vector<float> samples(size_t(std::ceil(std::max(loopEnd, soundEnd) * sampleRate)) + 1, 0.0f);
    for (const Voice& voice : voices) voice.instrument->Play(voice.strike, samples, sampleRate);
    // Has to come before the levelling, as no gain can bring silence up to a target.
    if (Peak(samples) <= 0.0f) {
        ToolLog::Error("[Score.Render] '" + name + "' makes no sound: give it notes and known instruments");
        return {};
    }
    if (loop) {
        // At least one sample, because the length is the divisor in the next line.
        const size_t length = std::max<size_t>(1, size_t(std::llround(loopEnd * sampleRate)));
        // The remainder lets a tail go round more than once: with a loop of 88200 samples, sample
        // 200000 is added at 23600.
        for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    } else {
        // Leading rests are kept: a score that starts late was written so.
        TrimSilence(samples, sampleRate, 60.0, kFadeOut, TrimEnds::EndOnly);
    }
    // The level is set after the wrapping, since the added tails can raise the peak.
    if (rmsDb)
        NormaliseLoudness(samples, *rmsDb, peakDb);
    else
        Normalise(samples, peakDb);
    // The fades come last, on the final ends of the clip; cutting or trimming after them would
    // expose a jump again.
    if (loop)
        Fade(samples, sampleRate, kLoopFade, kLoopFade);
    else
        Fade(samples, sampleRate, kFadeIn, kFadeOut);
    return samples;
}

}  // namespace content
