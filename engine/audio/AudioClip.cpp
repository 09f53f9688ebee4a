// Decoding of WAV (SDL) and OGG Vorbis (stb_vorbis) and the one conversion every clip goes through:
// SDL's audio stream turns any sample format, rate and channel layout into float at the mixer's rate.
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// samples_ is computed from the member data_, because the parameter has been moved from by then.
// This needs data_ to be declared before samples_ in the class, as members are initialised in
// declaration order. Channels must be at least 1; six floats in two channels make 3 samples.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels)
    : name_(std::move(name)),
      decoded_(true),
      data_(std::move(data)),
      samples_(static_cast<int>(data_.size()) / channels),
      channels_(channels) {}

// Only the length and channel count are known here. data_ stays empty until data() fills it to
// exactly samples * channels floats.
AudioClip::AudioClip(std::string name, std::string path, int samples, int channels)
    : name_(std::move(name)),
      path_(std::move(path)),
      decoded_(false),
      samples_(samples),
      channels_(channels) {}

// Once decoded_ is true the vector is not changed again, so the returned reference can be read
// without a lock for as long as the clip lives.
const std::vector<float>& AudioClip::data() const {
    if (!decoded_.load(std::memory_order_acquire)) {
        // Threads that arrive during the first decode wait here until it ends, then find the
        // vector filled. Later calls skip this block through the flag above.
        std::call_once(decode_, [this] {
            auto clip = Load(path_);
            // The clip just loaded has no other owner, so its samples are moved out, not copied. A
            // failed load or a changed channel count leaves data_ empty, which the lines below
            // turn into silence.
            if (clip && clip->channels_ == channels_) data_ = std::move(clip->data_);
            if (data_.size() != static_cast<std::size_t>(samples_) * channels_)
                Log::Warning("[AudioClip.data] '" + path_ + "' no longer holds the " +
                             std::to_string(samples_) +
                             " samples its header announced; the rest plays as silence");
            // Pads a short result with zeros and cuts a long one, so a reader that counts on
            // samples() * channels() floats stays inside the vector.
            data_.resize(static_cast<std::size_t>(samples_) * channels_, 0.0f);
            // Set last, with release order: a thread that reads true with acquire also sees the
            // finished vector.
            decoded_.store(true, std::memory_order_release);
        });
    }
    return data_;
}

// Befriended so that only checked, converted sample data becomes a clip.
class AudioClipConverter {
  public:
    // Mono stays mono (the mixer spreads it to both sides); anything wider than stereo folds to stereo.
    static std::shared_ptr<AudioClip> Convert(const std::string& name, const void* bytes, int length,
                                              SDL_AudioFormat format, int channels, int frequency) {
        const std::string who = "[AudioClip.Convert] '" + name + "': ";
        // Must come before the frame count, which divides by the channel count; the resampling
        // further down divides by the frequency.
        TW_CHECK(channels >= 1 && frequency > 0,
                 who + "bad layout (" + std::to_string(channels) + " channels at " +
                     std::to_string(frequency) + " Hz)",
                 nullptr);
        // Counts complete frames and drops a partial one at the end: 10 bytes of 16-bit stereo, at
        // 4 bytes a frame, give 2 frames.
        const int frames = length / (SDL_AUDIO_BITSIZE(format) / 8 * channels);
        TW_CHECK(frames > 0, who + "no samples", nullptr);
        const int outChannels = channels == 1 ? 1 : 2;
        // The short path needs both the final channel count and the mixer's rate. 16-bit stereo at
        // 44100 Hz takes it; 8-bit stereo at that rate enters Widen too but comes back empty and
        // goes through Stream.
        std::vector<float> data = channels == outChannels && frequency == AudioClip::kFrequency
                                      ? Widen(bytes, frames * channels, format)
                                      : std::vector<float>{};
        // This pass changes only sample format and channels, with the same rate on both sides. The
        // result is float, so silence can be appended as plain zeros before the resampling pass.
        if (data.empty()) data = Stream(bytes, frames, format, channels, frequency, outChannels, frequency);
        if (!data.empty() && frequency != AudioClip::kFrequency) {
            // On flush SDL's resampler keeps back its last window: feed it silence past the end, then cut
            // the result to the resampled length (the resampler adds no delay).
            const auto resampled = static_cast<std::size_t>(
                std::llround(static_cast<double>(frames) * AudioClip::kFrequency / frequency));
            // For 11025 mono frames at 22050 Hz, the target is 22050 frames. The input grows to
            // 15121 frames, and the extra output made from the silence is cut off again below.
            data.resize(data.size() + kResamplerTail * outChannels, 0.0f);
            data = Stream(data.data(), static_cast<int>(data.size()) / outChannels, AUDIO_F32SYS, outChannels,
                          frequency, outChannels, AudioClip::kFrequency);
            data.resize(std::min(data.size(), resampled * outChannels));
        }
        TW_CHECK(!data.empty(), who + "cannot convert: " + SDL_GetError(), nullptr);
        // The constructor is private, so std::make_shared could not call it; this class reaches it
        // as a friend.
        return std::shared_ptr<AudioClip>(new AudioClip(name, std::move(data), outChannels));
    }

    static std::shared_ptr<AudioClip> DecodeWav(const std::string& name,
                                                std::span<const std::uint8_t> bytes) {
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 tells SDL to close the reader itself, whether or not the load succeeds, so there
        // is no close here.
        TW_CHECK(in && SDL_LoadWAV_RW(in, 1, &spec, &buffer, &length),
                 "[AudioClip.FromMemory] '" + name + "': bad WAV: " + SDL_GetError(), nullptr);
        // Convert copies the samples into the clip's own vector, so SDL's buffer can be freed
        // right after it. A null result passes through the same free.
        auto clip = Convert(name, buffer, static_cast<int>(length), spec.format, spec.channels, spec.freq);
        SDL_FreeWAV(buffer);
        return clip;
    }

    static std::shared_ptr<AudioClip> DecodeOgg(const std::string& name,
                                                std::span<const std::uint8_t> bytes) {
        int error = 0;
        stb_vorbis* vorbis =
            stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
        TW_CHECK(
            vorbis,
            "[AudioClip.FromMemory] '" + name + "': bad OGG Vorbis (error " + std::to_string(error) + ")",
            nullptr);
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        std::vector<float> decoded;
        // The decoder takes the buffer size in floats but answers in frames per channel, hence the
        // multiplication by the channel count when a chunk is appended. An answer of 0 ends the
        // loop.
        std::vector<float> chunk(4096 * info.channels);
        while (int frames = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, chunk.data(),
                                                                     static_cast<int>(chunk.size()))) {
            decoded.insert(decoded.end(), chunk.begin(), chunk.begin() + frames * info.channels);
        }
        stb_vorbis_close(vorbis);
        // The decoder is already closed here; info was copied out of it beforehand and stays
        // valid.
        return Convert(name, decoded.data(), static_cast<int>(decoded.size() * sizeof(float)), AUDIO_F32SYS,
                       info.channels, static_cast<int>(info.sample_rate));
    }

  private:
    static constexpr int kResamplerTail = 4096;  // frames; more than SDL's resampler holds back

    // 16-bit and float samples that need no other change are turned to float here, as SDL would turn
    // them (x / 32768), without the copies its audio stream holds; empty for any other format.
    static std::vector<float> Widen(const void* bytes, int count, SDL_AudioFormat format) {
        std::vector<float> data;
        if (format == AUDIO_S16SYS) {
            const auto* in = static_cast<const std::int16_t*>(bytes);
            data.resize(count);
            // -32768 becomes -1 exactly and 16384 becomes 0.5, while the largest value, 32767,
            // stays just below 1.
            for (int i = 0; i < count; ++i) data[i] = static_cast<float>(in[i]) * (1.0f / 32768.0f);
        } else if (format == AUDIO_F32SYS) {
            const auto* in = static_cast<const float*>(bytes);
            data.assign(in, in + count);
        }
        return data;
    }

    // Sends the whole input through one SDL stream and collects everything it gives. A failure at
    // any step returns an empty vector, which Convert reports along with SDL's error text.
    static std::vector<float> Stream(const void* bytes, int frames, SDL_AudioFormat format, int channels,
                                     int frequency, int outChannels, int outFrequency) {
        SDL_AudioStream* stream =
            SDL_NewAudioStream(format, channels, frequency, AUDIO_F32SYS, outChannels, outFrequency);
        std::vector<float> data;
        // The order matters: the flush tells SDL that no more input comes, so that samples it is
        // still holding are converted before the available size is asked for.
        if (stream &&
            SDL_AudioStreamPut(stream, bytes, frames * (SDL_AUDIO_BITSIZE(format) / 8) * channels) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            data.resize(SDL_AudioStreamAvailable(stream) / sizeof(float));
            const int got =
                SDL_AudioStreamGet(stream, data.data(), static_cast<int>(data.size() * sizeof(float)));
            // SDL answers in bytes, or -1 on failure. Dividing and multiplying by the channel
            // count keeps complete frames: 7 floats of stereo become 6.
            data.resize(got > 0 ? got / sizeof(float) / outChannels * outChannels : 0);
        }
        if (stream) SDL_FreeAudioStream(stream);
        return data;
    }
};

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    TW_CHECK(file, "[AudioClip.Load] cannot open '" + path + "'", nullptr);
    // Stream buffer iterators take the bytes as they are, with no skipping of whitespace values.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return FromMemory(std::filesystem::path(path).stem().string(), bytes);
}

namespace {
// What an on-demand clip needs from a WAV file's header.
struct WavLayout {
    // frames counts at the file's own frequency; LoadOnDemand converts it to the mixer's rate.
    int channels = 0, frequency = 0;
    std::int64_t frames = 0;
};

// Starts at the last byte, the highest one: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The
// cast to an unsigned byte prevents a char above 0x7F from being sign-extended over the higher
// bits. count may be at most 4.
std::uint32_t LittleEndian(const char* bytes, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[i]);
    return v;
}

// The layout of a plain WAV (16-bit integer or 32-bit float PCM), read chunk by chunk up to its data;
// nothing for any other file, which is then decoded at once.
std::optional<WavLayout> PlainWavLayout(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char head[12];
    if (!file.read(head, 12) || std::string_view(head, 4) != "RIFF" ||
        std::string_view(head + 8, 4) != "WAVE")
        return std::nullopt;
    std::error_code error;
    // A failed size query does not throw; it sets error, which is checked once the data chunk is
    // reached.
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    WavLayout layout;
    int format = 0, bits = 0, blockAlign = 0;
    char chunk[8];
    while (file.read(chunk, 8)) {
        const std::uint32_t size = LittleEndian(chunk + 4, 4);
        if (std::string_view(chunk, 4) == "fmt ") {
            char fmt[16];
            if (size < 16 || !file.read(fmt, 16)) return std::nullopt;
            format = static_cast<int>(LittleEndian(fmt, 2));
            layout.channels = static_cast<int>(LittleEndian(fmt + 2, 2));
            layout.frequency = static_cast<int>(LittleEndian(fmt + 4, 4));
            blockAlign = static_cast<int>(LittleEndian(fmt + 12, 2));
            bits = static_cast<int>(LittleEndian(fmt + 14, 2));
            // Skips what is left of a longer format chunk, plus the pad byte that follows a chunk
            // of odd size. A size of 18 skips 2 bytes, and 16 skips none.
            file.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::string_view(chunk, 4) == "data") {
            const bool plain = (format == 1 && bits == 16) || (format == 3 && bits == 32);
            // If the data chunk comes before any format chunk, format is still 0 and the file is
            // not plain. The block check also guarantees a divisor of at least 2 for the frame
            // count below.
            if (!plain || error || layout.channels < 1 || layout.frequency <= 0 ||
                blockAlign != layout.channels * bits / 8)
                return std::nullopt;
            // A header may announce more than the file holds; the decoder keeps what is there.
            const std::int64_t held = std::min<std::int64_t>(size, fileSize - file.tellg());
            // With 1000 bytes announced but 602 held, 4-byte blocks give 150 frames; the 2 bytes
            // left over are dropped.
            layout.frames = held / blockAlign;
            // A file with no complete frame is passed on to Load, which does the error reporting.
            return layout.frames > 0 ? std::optional(layout) : std::nullopt;
        } else {
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadOnDemand(const std::string& path) {
    auto layout = PlainWavLayout(path);
    // A missing file has no layout either, so it ends up here and Load logs it.
    if (!layout) return Load(path);
    // The decoder's length: resampled to the mixer's rate, rounded to the nearest frame.
    const std::int64_t samples =
        layout->frequency == kFrequency
            ? layout->frames
            : std::llround(static_cast<double>(layout->frames) * kFrequency / layout->frequency);
    TW_CHECK(samples <= std::numeric_limits<int>::max(),
             "[AudioClip.LoadOnDemand] '" + path + "' is too long", nullptr);
    // The channel count must follow the same rule as Convert, mono or else stereo. If the two
    // differed, data() would reject the decoded samples and the clip would be silent.
    return std::shared_ptr<AudioClip>(new AudioClip(std::filesystem::path(path).stem().string(), path,
                                                    static_cast<int>(samples),
                                                    layout->channels == 1 ? 1 : 2));
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(const std::string& name,
                                                 std::span<const std::uint8_t> bytes) {
    // The size is compared first, so empty or very short input is never read past its end.
    const auto startsWith = [&](std::string_view magic) {
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    // Only the container's mark is tested. A RIFF file that is not a WAV, or an Ogg file without
    // Vorbis, is refused by its decoder.
    if (startsWith("RIFF")) return AudioClipConverter::DecodeWav(name, bytes);
    if (startsWith("OggS")) return AudioClipConverter::DecodeOgg(name, bytes);
    Log::Error("[AudioClip.FromMemory] '" + name + "' is neither WAV nor OGG Vorbis (" +
               std::to_string(bytes.size()) + " bytes)");
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::span<const float> samples,
                                                  int channels, int frequency) {
    TW_CHECK(channels == 1 || channels == 2,
             "[AudioClip.FromSamples] '" + name + "': 1 or 2 channels, not " + std::to_string(channels),
             nullptr);
    // The channel check above has to run first, since a count of 0 would make this a division by
    // zero.
    TW_CHECK(samples.size() % channels == 0,
             "[AudioClip.FromSamples] '" + name + "': " + std::to_string(samples.size()) +
                 " samples do not split into " + std::to_string(channels) + " channels",
             nullptr);
    // An empty span or a frequency of 0 is not tested here; Convert refuses both.
    return AudioClipConverter::Convert(name, samples.data(), static_cast<int>(samples.size_bytes()),
                                       AUDIO_F32SYS, channels, frequency);
}

}  // namespace engine
