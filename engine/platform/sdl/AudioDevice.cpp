// SDL backend: the sound card, opened in the mixer's own format so SDL converts only if the hardware differs.
// Implements: AudioDevice (open, close, the audio-thread callback, the clock fallback without a device).
#include "engine/platform/sdl/AudioDevice.hpp"

#include "engine/core/Log.hpp"

namespace engine {

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(mixer) {}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (IsOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[AudioDevice.Open] no audio (") + SDL_GetError() +
                     "); playing on silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kMaxBufferFrames;
    want.callback = &AudioDevice::Feed;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the hardware's format, so the mixer always sees its own.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("[AudioDevice.Open] no audio device (") + SDL_GetError() +
                     "); playing on silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bufferFrames_ = have.samples;
    Log::Info(std::string("[AudioDevice.Open] ") + SDL_GetCurrentAudioDriver() + ", " +
              std::to_string(have.freq) + " Hz, " + std::to_string(bufferFrames_) + " frames a buffer");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Close() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    bufferFrames_ = 0;
}

void AudioDevice::Update(double realDeltaSeconds) {
    if (!IsOpen()) mixer_.Advance(realDeltaSeconds);
}

void SDLCALL AudioDevice::Feed(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    device->mixer_.Mix(reinterpret_cast<float*>(stream),
                       bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}

}  // namespace engine
