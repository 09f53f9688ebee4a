// Where one finger is: the doodle pad's pencil and eraser each follow the finger that took them, so
// a second finger on the screen never moves the other tool.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Tumblewick::Games::DoodlePad {

// Screen pixels, origin bottom-left; the primary pointer when that finger is no longer down.
inline engine::Vec2 PointerScreenPosition(int pointerId) {
    if (const engine::PointerEventData* data = engine::EventSystem::current().GetPointerData(pointerId))
        return data->position;
    engine::Vec3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

}  // namespace Tumblewick::Games::DoodlePad
