// The carousel's letter button.
#include "games/musicallearning/MusicalLearning_LetterButton.hpp"

#include "games/musicallearning/MusicalLearning_GameSounds.hpp"
#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::MusicalLearning {

// Builds the letter's two content keys, loads its picture and, on a press, passes both on to the
// manager's particles and the sound player. The order matters: Start looks the picture up by the
// key that Awake joined, for example "A" and "_Word" give "A_Word", so Letter and the suffixes
// must be set before Awake runs.
void MusicalLearning_LetterButton::Awake() {
    MusicalLearning_Button::Awake();
    _wordKey = Letter + _wordKeySuffix;
    _spriteKey = Letter + _spriteKeySuffix;
}

void MusicalLearning_LetterButton::Start() {
    MusicalLearning_Button::Start();
    // Looked up once: the language does not change while the game is open.
    _localizedSprite = Quenzibo::LocalizedAssets::Get<engine::Sprite>(_spriteKey);
    if (_iconImage && _localizedSprite) _iconImage->setSprite(_localizedSprite);
}

void MusicalLearning_LetterButton::PressButtonEffect() {
    MusicalLearning_Manager* manager = Manager();
    if (!manager) return;
    // LetterToFind stays set after a match, so pressing the same letter again counts as found
    // again.
    bool foundLetter = Letter == manager->LetterToFind;
    manager->PlayParticles(_localizedSprite, foundLetter);
    if (manager->GameSounds) manager->GameSounds->Play(Letter, _wordKey, foundLetter);
}

}  // namespace Tumblewick::Games::MusicalLearning
