// The row of holes: shuffled at the start of each round, shown and hidden with its animation, and
// the lookup of the hole that fits a shape.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "games/shapesorter/ShapeSorter_Hole.hpp"
#include "games/shapesorter/ShapeSorter_Shape.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_HolesLayout : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<TweenAnimations> _tweenAnimations;
    std::vector<engine::Handle<ShapeSorter_Hole>> _holes;

    engine::Routine Initialize();
    // The first hole of that shape; null (with a warning) when there is none.
    ShapeSorter_Hole* GetHoleWithShape(ShapeSorter_Shape shape) const;
    engine::Routine ShowAnimation();
    engine::Routine HideAnimation();

  private:
    void RandomizeHolesOrder();
};

}  // namespace Tumblewick::Games::ShapeSorter
