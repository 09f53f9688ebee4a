/*
 * Fills the letters app from the hooks of the base app, with `_currentIteration` as the state they
 * share. The start of the fade in shows the current letter and its particles, the end of the fade
 * in says it, and the end of the fade out moves the index on, so one opening keeps to one letter.
 * The overrides call the base hook first, which does the common work on sound, music and the
 * manager.
 */
#include "games/smartphone/Smartphone_ABCsApp.hpp"

#include "engine/core/CultureInfo.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"

namespace Tumblewick::Games::Smartphone {

std::string Smartphone_ABCsApp::LetterAudioKey(const std::string& key, engine::SystemLanguage language,
                                               const std::string& cultureName) {
    // The region is searched for anywhere in the culture name and by case: "en-GB" contains "GB"
    // and gives "Zed", "en-US" matches none and keeps "Z".
    if (language != engine::SystemLanguage::English || key != "Z") return key;
    for (const char* region : {"CA", "GB", "UK"})
        if (cultureName.find(region) != std::string::npos) return "Zed";
    return key;
}

const Smartphone_Letter* Smartphone_ABCsApp::Current() const {
    // With an empty list index 0 is already out of range, so the hooks get null and skip the
    // letter.
    if (_currentIteration < 0 || _currentIteration >= static_cast<int>(_texts.size())) return nullptr;
    return &_texts[_currentIteration];
}

void Smartphone_ABCsApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    if (_letterAnimation) _letterAnimation->DORestart();
    const Smartphone_Letter* letter = Current();
    if (!letter) return;
    if (_letterImage) _letterImage->setSprite(letter->Sprite);
    if (_letterParticles) {
        auto& sheet = _letterParticles->textureSheetAnimation;
        sheet.enabled = true;
        sheet.startFrame = engine::MinMaxFloat(static_cast<float>(letter->ParticleSpriteIndex));
        _letterParticles->Play();
    }
}

void Smartphone_ABCsApp::OnCompleteOpen() {
    Smartphone_App::OnCompleteOpen();
    const Smartphone_Letter* letter = Current();
    if (!letter) return;
    auto* texts = Quenzibo::Localization::Instance();
    engine::SystemLanguage language = texts ? texts->language() : engine::SystemLanguage::English;
    PlayClip(
        VoiceClip(LetterAudioKey(letter->LocalizedAudioKey, language, engine::CultureInfo::currentName())));
}

void Smartphone_ABCsApp::OnCompleteClose() {
    Smartphone_App::OnCompleteClose();
    // Every full pass through the alphabet ends a round.
    if (++_currentIteration >= static_cast<int>(_texts.size())) {
        // With 26 letters the closing at index 25 raises it to 26 and gets here. The coroutine
        // runs on the manager, not on this app.
        if (Smartphone_Manager* manager = Manager()) manager->StartCoroutine(manager->EndRound());
        _currentIteration = 0;
    }
    if (_letterParticles) _letterParticles->Clear();
}

}  // namespace Tumblewick::Games::Smartphone
