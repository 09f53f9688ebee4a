// Voice bookkeeping and the render loop: linear-interpolation resampling for pitch, loops wrap seamlessly,
// and a voice that reaches its clip's end is dropped together with its share of the clip.
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Check.hpp"

namespace engine {
namespace {

// NaN and out-of-range values come from game arithmetic (a fade divided by zero), so they are tamed here.
float ClampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
float SanitizePitch(float pitch) {
    return std::isnan(pitch) ? 0.0f : pitch;
}

double ToPosition(const AudioClip& clip, double seconds, const char* who) {
    const double length = clip.length();
    if (!(seconds >= 0.0 && seconds <= length)) {
        Log::Warning(std::string("[Mixer.") + who + "] time " + std::to_string(seconds) + " s is outside '" +
                     clip.name() + "' (0.." + std::to_string(length) + " s); clamped");
        seconds = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, length);
    }
    return seconds * Mixer::kFrequency;
}

template <int Channels>
void Accumulate(const float* data, int length, double position, double step, bool loop, float gain,
                float* out, int frames) {
    double p = position;
    for (int k = 0; k < frames; ++k) {
        // The running sum can creep past the last frame by a rounding error; never read beyond it.
        const int i = std::min(static_cast<int>(p), length - 1);
        const int j = i + 1 < length ? i + 1 : (loop ? 0 : i);
        const float f = static_cast<float>(p - i);
        for (int c = 0; c < 2; ++c) {
            const int ci = Channels == 1 ? 0 : c;
            const float a = data[i * Channels + ci];
            const float b = data[j * Channels + ci];
            out[k * 2 + c] += (a + (b - a) * f) * gain;
        }
        p += step;
        if (loop && p >= length) p = std::fmod(p, length);
    }
}

}  // namespace

Mixer& Mixer::Main() {
    static Mixer mixer;
    return mixer;
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    TW_CHECK_WARN(clip, "[Mixer.Play] no clip to play", VoiceId::None);
    clip->data();  // an on-demand clip is decoded here, on the game's thread, never on the sound card's
    std::lock_guard lock(mutex_);
    TW_CHECK_WARN(voices_.size() < kMaxVoices,
                  "[Mixer.Play] " + std::to_string(kMaxVoices) + " voices already play; '" + clip->name() +
                      "' is dropped",
                  VoiceId::None);
    const double position = ToPosition(*clip, settings.time, "Play");
    const VoiceId id{++lastId_};
    voices_.push_back({.id = id,
                       .clip = std::move(clip),
                       .position = position,
                       .volume = ClampVolume(settings.volume),
                       .pitch = SanitizePitch(settings.pitch),
                       .loop = settings.loop,
                       .mute = settings.mute});
    return id;
}

VoiceId Mixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    return Play(std::move(clip), {.volume = volumeScale});
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                                     [](const Voice& v, VoiceId wanted) { return v.id < wanted; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->pitch = SanitizePitch(pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void Mixer::SetMute(VoiceId id, bool mute) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->mute = mute;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

void Mixer::SetTime(VoiceId id, double seconds) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->position = ToPosition(*v->clip, seconds, "SetTime");
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool Mixer::Exists(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

double Mixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position / kFrequency : 0.0;
}

int Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = ClampVolume(volume);
}

float Mixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::SetAllPaused(bool paused) {
    std::lock_guard lock(mutex_);
    allPaused_ = paused;
}

bool Mixer::AllPaused() const {
    std::lock_guard lock(mutex_);
    return allPaused_;
}

void Mixer::Mix(float* out, int frames) {
    TW_CHECK(out && frames >= 0, "[Mixer.Mix] no buffer for " + std::to_string(frames) + " frames");
    std::fill(out, out + frames * kChannels, 0.0f);
    {
        std::lock_guard lock(mutex_);
        if (allPaused_) return;
        Render(out, frames);
    }
    // Many loud voices can sum past full scale; clip hard rather than wrap in the device's conversion.
    std::for_each(out, out + frames * kChannels, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

void Mixer::Advance(double seconds) {
    // A paused game clock (time scale 0) advances by nothing, which is fine.
    TW_CHECK(std::isfinite(seconds), "[Mixer.Advance] " + std::to_string(seconds) + " s is not a duration");
    if (seconds <= 0.0) return;
    std::lock_guard lock(mutex_);
    if (allPaused_) return;
    pendingFrames_ += seconds * kFrequency;
    // Seconds rarely hold a whole number of frames exactly; a hair short of a frame counts as the frame.
    double whole = std::floor(pendingFrames_ + 1e-6);
    pendingFrames_ -= whole;
    constexpr double kChunk = std::numeric_limits<int>::max() / 2;
    for (; whole > 0.0; whole -= kChunk) Render(nullptr, static_cast<int>(std::min(whole, kChunk)));
}

void Mixer::Render(float* out, int frames) {
    for (Voice& voice : voices_) RenderVoice(voice, out, frames);
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Mixer::RenderVoice(Voice& voice, float* out, int frames) const {
    const double step = voice.pitch;
    if (voice.paused || step <= 0.0) return;
    const AudioClip& clip = *voice.clip;
    const int length = clip.samples();
    // Without a loop the voice sounds only until its position passes the last frame.
    const int playing =
        voice.loop
            ? frames
            : static_cast<int>(std::clamp(std::ceil((length - voice.position) / step), 0.0, double(frames)));
    const float gain = voice.mute ? 0.0f : voice.volume * master_;
    if (out && gain > 0.0f) {
        const auto accumulate = clip.channels() == 1 ? Accumulate<1> : Accumulate<2>;
        accumulate(clip.data().data(), length, voice.position, step, voice.loop, gain, out, playing);
    }
    voice.position += step * playing;
    if (voice.loop) voice.position = std::fmod(voice.position, length);
    voice.ended = voice.position >= length;
}

}  // namespace engine
