// The scene's background pictures in two sets of colours, one for free play and one for song mode,
// cross-faded when the mode changes.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick::Games::Xylophone {

struct Xylophone_BackgroundElementsColors {
    std::vector<engine::Handle<engine::Image>> Images;
    engine::Color DefaultColor;
    engine::Color SongModeColor;
};

class Xylophone_BackgroundElementsColorsManager : public engine::Component {
  public:
    // Scene-set.
    std::vector<Xylophone_BackgroundElementsColors> _backgroundElements;
    float _colorTweenDuration = 0.6f;
    engine::Ease _colorTweenEase = engine::Ease::InOutSine;

    void SetDefaultColor(bool instant);
    void SetSongModeColor(bool instant);

    void Awake() override;
    void OnDestroy() override;

  private:
    void SetColor(bool songMode, bool instant);
};

}  // namespace Tumblewick::Games::Xylophone
