// A hole of the shape sorter: it tells the game when the finger (holding a piece) is over it, shows
// its sparkles from the emitter at its place in the row, and glows during the tutorial.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/shapesorter/ShapeSorter_Shape.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_BoardHost;

class ShapeSorter_Hole : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
  public:
    // Scene-set.
    ShapeSorter_Shape Shape = ShapeSorter_Shape::None;
    engine::Handle<engine::Image> _tutorialHighlightImage;

    void PlayParticles();
    void Tutorial_SetHighlight(bool highlight);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void OnDestroy() override;

  private:
    engine::TweenPtr _tutorialFadeTween;
};

}  // namespace Tumblewick::Games::ShapeSorter
