// The one place where the engine's rooms plug their per-frame work into the frame loop.
#pragma once

namespace engine {

// Registers every room's frame step with Engine::SetStep; the app calls it once at start-up.
void RegisterRooms();

}  // namespace engine
