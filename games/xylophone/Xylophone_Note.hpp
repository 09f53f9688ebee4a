// One marker of the song column: its outline and body pictures chosen by the note's duration class,
// the body tinted with the colour of the key it asks for.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Note : public engine::Component {
  public:
    static constexpr int kDurationClasses = 6;

    // Scene-set: six pictures each, indexed by duration class.
    engine::Handle<engine::Image> _outlineImage;
    engine::Handle<engine::Image> _bodyImage;
    std::vector<std::shared_ptr<engine::Sprite>> _outlineSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _bodySprites;

    int NoteIdx = -1;  // the key this note asks for

    // Over 8: 5; over 4 up to 8: 4; exactly 4: 3; over 2 below 4: 2; exactly 2: 1; anything else
    // (below 2, or not a number): 0.
    static int DurationClass(float value);
    void SetSpriteWithDurationValue(float value);
    void SetColor(engine::Color color);
};

}  // namespace Tumblewick::Games::Xylophone
