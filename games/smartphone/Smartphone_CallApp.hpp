// The call app: a friend rings, with their picture and name (a plain name, the same in every language).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

struct Smartphone_Character {
    std::shared_ptr<engine::Sprite> Sprite;
    std::string Name;
};

class Smartphone_CallApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _characterImage;
    engine::Handle<engine::Text> _characterNameText;
    TweenAnimations _tweenAnimations;
    std::vector<Smartphone_Character> _possibleCharacters;

    int currentCharacter() const { return _currentCharacter; }

  protected:
    void OnStartOpen() override;

  private:
    int _currentCharacter = -1;
    int _lastCharacter = -1;
};

}  // namespace Tumblewick::Games::Smartphone
