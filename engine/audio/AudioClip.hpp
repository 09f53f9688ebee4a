// A sound held in memory as interleaved float samples at the mixer's rate, whatever it was stored as.
// Clips are immutable once made, so the mixer's thread may read them while the game shares them around.
// A plain WAV file can be loaded on demand: its length is read from its header at once and its
// samples are decoded the first time they are needed (the mixer asks for them when it starts playing),
// so a table of voice lines costs memory only for the lines that are spoken.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    // WAV or OGG Vorbis, told apart by their first bytes; the name is the file name without extension.
    // A missing or bad file is logged and answers nullptr.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> FromMemory(const std::string& name,
                                                 std::span<const std::uint8_t> bytes);
    // As Load, but a plain PCM or float WAV is decoded only when its samples are first read; any other
    // file is decoded now. A file that turns bad in between plays as silence of the announced length.
    static std::shared_ptr<AudioClip> LoadOnDemand(const std::string& path);
    // Interleaved samples of 1 or 2 channels at any rate; converted to kFrequency.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::span<const float> samples,
                                                  int channels, int frequency = kFrequency);

    const std::string& name() const { return name_; }
    // Decodes an on-demand clip the first time (safe from any thread; the mixer calls it on Play).
    const std::vector<float>& data() const;
    // Whether the samples are in memory.
    bool decoded() const { return decoded_.load(); }
    int frequency() const { return kFrequency; }
    int channels() const { return channels_; }
    // Sample frames per channel, as a clip's length is counted.
    int samples() const { return samples_; }
    float length() const { return static_cast<float>(samples()) / kFrequency; }

  private:
    AudioClip(std::string name, std::vector<float> data, int channels);
    AudioClip(std::string name, std::string path, int samples, int channels);
    friend class AudioClipConverter;

    std::string name_;
    std::string path_;  // an on-demand clip's file
    mutable std::once_flag decode_;
    mutable std::atomic<bool> decoded_;
    mutable std::vector<float> data_;
    int samples_;
    int channels_;
};

}  // namespace engine
