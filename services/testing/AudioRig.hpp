// Test helper: a headless audio service as a scene would set it up (music sources, the plain and the
// pitched effects sources, a library of level clips), inside the harness, whose frame loop moves the
// mixer and the tweens as the app's does. A level clip holds one constant sample, so what the mixer
// plays tells which sounds play and how loud.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo::test {

inline std::shared_ptr<engine::AudioClip> LevelClip(const std::string& name, float level, double seconds) {
    return engine::AudioClip::FromSamples(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kFrequency), level),
        1);
}

// The left sample of the next frame the main mixer plays (consuming that frame).
inline float Heard() {
    float frame[2];
    engine::Mixer::Main().Mix(frame, 1);
    return frame[0];
}

class AudioRig {
  public:
    // Inside a scene build: the service object with its sources and library; `assets` fill the library.
    template <class Manager = AudioManager>
    Manager* Build(std::vector<AudioAsset> assets, int musicSources = 2, int pitchedSources = 4) {
        auto* root = engine::GameObject::Create("AudioManager");
        auto* library = root->AddComponent<AudioLibrary>();
        library->_audioAssets = std::move(assets);
        auto* manager = root->AddComponent<Manager>();
        manager->_audioLibrary = library;
        for (int i = 0; i < musicSources; ++i) manager->_musicJukes.push_back(Source(root, "Music", i, true));
        manager->_sfxJuke = Source(root, "Sfx", 0, false);
        for (int i = 0; i < pitchedSources; ++i)
            manager->_sfxPitchedJukes.push_back(Source(root, "Pitched", i, false));
        return manager;
    }

  private:
    static engine::AudioSource* Source(engine::GameObject* root, const char* kind, int index, bool loop) {
        auto* source = engine::GameObject::Create(kind + std::to_string(index), root)
                           ->AddComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setLoop(loop);
        return source;
    }
};

}  // namespace Quenzibo::test
