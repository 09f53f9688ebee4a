// The one place that plugs the engine's rooms into the frame loop and the resource loaders.
#pragma once

namespace engine {

// Call once at start-up, after Application::SetHeadless: headless runs open no devices.
void RegisterRooms();
// Closes the devices the rooms opened (before process exit).
void ShutdownRooms();

}  // namespace engine
