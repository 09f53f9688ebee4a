// The song column's marker.
#include "games/xylophone/Xylophone_Note.hpp"

namespace Tumblewick::Games::Xylophone {

// Tests run from the top down, so a range needs only its lower bound: 3 fails > 8, > 4 and == 4,
// then gives 2. Not a number fails every comparison and ends at 0.
int Xylophone_Note::DurationClass(float value) {
    if (value > 8) return 5;
    if (value > 4) return 4;
    if (value == 4) return 3;
    if (value > 2) return 2;
    if (value == 2) return 1;
    return 0;
}

void Xylophone_Note::SetSpriteWithDurationValue(float value) {
    auto index = static_cast<std::size_t>(DurationClass(value));
    // Outline and body are checked apart; a list too short for the index leaves that picture as it
    // was.
    if (_outlineImage && index < _outlineSprites.size()) _outlineImage->setSprite(_outlineSprites[index]);
    if (_bodyImage && index < _bodySprites.size()) _bodyImage->setSprite(_bodySprites[index]);
}

void Xylophone_Note::SetColor(engine::Color color) {
    if (_bodyImage) _bodyImage->color = color;
}

}  // namespace Tumblewick::Games::Xylophone
