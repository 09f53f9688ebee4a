// The SDL backend's event pump for a window. Implements: input events handed to SdlInput, the window
// closed (quit), and the window hidden or shown / focus lost or won as the app leaving or returning
// to the foreground (the pause and focus notices a phone sends), and waiting for the next event.
#pragma once
#include <chrono>

namespace engine {

class SdlEvents {
  public:
    // Drains the queue; false once the user closed the window. `hadEvents` tells whether any came.
    static bool Pump(bool& hadEvents);
    // Sleeps until an event comes or `deadline` passes, whichever is first.
    static void WaitUntil(std::chrono::steady_clock::time_point deadline);
};

}  // namespace engine
