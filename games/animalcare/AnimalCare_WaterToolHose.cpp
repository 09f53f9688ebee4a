/*
 * Finds the manager once in Start, then in LateUpdate turns and resizes the hose from the current
 * positions of both ends.
 */
#include "games/animalcare/AnimalCare_WaterToolHose.hpp"

#include "engine/ui/Canvas.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"
#include "shell/layout/LookAtTransformExtensions.hpp"

namespace Tumblewick::Games::AnimalCare {

void AnimalCare_WaterToolHose::Start() {
    _manager = TumblewickBaseGame::InstanceAs<AnimalCare_Manager>();
}

void AnimalCare_WaterToolHose::LateUpdate() {
    if (!_target) return;
    LookAtTransformExtensions::LookAwayFrom2D(transform(), _target.get());
    float scale = _manager && _manager->Canvas ? _manager->Canvas->scaleFactor() : 1;
    if (scale <= 0) scale = 1;
    engine::Vec2 from = transform()->position(), to = _target->position();
    auto* rect = engine::RectTransform::Of(gameObject());
    // Positions are divided by the canvas scale because the width is in canvas units: ends 600
    // apart at scale 1.5 give a width of 400.
    rect->setSizeDelta({engine::Vec2::Distance(from / scale, to / scale), rect->sizeDelta().y});
}

}  // namespace Tumblewick::Games::AnimalCare
