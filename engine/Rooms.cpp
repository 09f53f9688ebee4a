// Each room's per-frame work, in one readable list (see Engine.hpp for the order of the steps).
// Animators and particle systems need no entry: they advance in their own component updates.
#include "engine/Rooms.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics2d/Physics2D.hpp"

void engine::RegisterRooms() {
    Engine::SetStep(FrameStep::Physics, &Physics2D::Step);
}
