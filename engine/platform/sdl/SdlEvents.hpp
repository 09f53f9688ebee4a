// The SDL backend's event pump for a window. Implements: input events handed to SdlInput, the window
// closed (quit), and the window hidden or shown / focus lost or won as the app leaving or returning
// to the foreground (the pause and focus notices a phone sends).
#pragma once

namespace engine {

class SdlEvents {
  public:
    // Drains the queue; false once the user closed the window.
    static bool Pump();
};

}  // namespace engine
