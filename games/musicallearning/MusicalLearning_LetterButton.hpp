// A letter of the carousel: centred, it says its letter, then a word beginning with it (written under
// the picture), with particles in the shape of its picture; the letter the child was asked to find is
// greeted with more particles and praise. The picture and word follow the language.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "games/musicallearning/MusicalLearning_Button.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_LetterButton : public MusicalLearning_Button {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _iconImage;
    std::string Letter;  // also its voice key
    std::string _wordKeySuffix = "_Word";
    std::string _spriteKeySuffix = "_Icon";

    const std::string& wordKey() const { return _wordKey; }
    const std::shared_ptr<engine::Sprite>& localizedSprite() const { return _localizedSprite; }

    void PressButtonEffect() override;

    void Awake() override;
    void Start() override;

  private:
    std::string _wordKey, _spriteKey;
    std::shared_ptr<engine::Sprite> _localizedSprite;
};

}  // namespace Tumblewick::Games::MusicalLearning
