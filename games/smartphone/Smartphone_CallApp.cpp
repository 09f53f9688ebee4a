/*
 * Puts a randomly drawn character's picture and name on the panel as it starts to fade in.
 */
#include "games/smartphone/Smartphone_CallApp.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_CallApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    _currentCharacter = PickAnother(_possibleCharacters, _lastCharacter);
    // An empty list gives -1: picture and name stay as they are, and the tweens below still
    // restart.
    if (_currentCharacter >= 0) {
        const Smartphone_Character& character = _possibleCharacters[_currentCharacter];
        if (_characterImage) _characterImage->setSprite(character.Sprite);
        if (_characterNameText) _characterNameText->text = character.Name;
    }
    RestartAll(_tweenAnimations);
}

}  // namespace Tumblewick::Games::Smartphone
