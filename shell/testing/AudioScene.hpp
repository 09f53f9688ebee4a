// Test helper: the app's audio as the services template sets it up (the texts service, the localized
// voice clips of the build and the app's audio service with its voice source), with the shipped assets
// and the generated content as resource roots.
#pragma once
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/testing/AudioRig.hpp"
#include "shell/audio/TWAudioManager.hpp"

namespace Tumblewick::test {

struct ContentRoots {
    ContentRoots() { engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR}); }
    ~ContentRoots() { engine::Resources::SetRoots({"assets"}); }
};

// Inside a scene build: the audio services on one object; `assets` fill the sound library.
inline TWAudioManager* BuildAudioServices(std::vector<Quenzibo::AudioAsset> assets = {}) {
    using L = engine::SystemLanguage;
    auto* texts = engine::GameObject::Create("Localization")->AddComponent<Quenzibo::Localization>();
    texts->_languages = {L::English, L::Spanish};
    engine::GameObject::Create("LocalizedAssets")->AddComponent<Quenzibo::LocalizedAssets>();
    auto* audio = Quenzibo::test::AudioRig().Build<TWAudioManager>(std::move(assets));
    auto* voice =
        engine::GameObject::Create("Voice", audio->gameObject())->AddComponent<engine::AudioSource>();
    voice->setPlayOnAwake(false);
    audio->_voiceJuke = voice;
    return audio;
}

}  // namespace Tumblewick::test
