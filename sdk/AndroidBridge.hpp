// Stand-in of the Android bridge: static calls on Android classes and the messages they send back.
// It knows the default locale's country (from the device profile) and the app's not-responding plugin
// "SystemControlQNZ" ("create", "start", "forceANR"), which reports the profile's incidents through
// "ANRDetected" and its debug text through "DebugFromJava", on the main thread.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.hpp"

namespace sdk {

class AndroidBridge {
  public:
    static constexpr const char* kNotRespondingPlugin = "SystemControlQNZ";
    // How long the plugin takes to notice the incident "forceANR" provokes.
    static constexpr float kForcedIncidentSeconds = 5.0f;

    static std::string DefaultLocaleCountry();

    // An unknown class or method is reported in the engine log, as the platform bridge does; false then.
    static bool CallStatic(const std::string& className, const std::string& method);

    // Receives a class's messages to the app (method name, text), as messages to a scene object do:
    // once `owner` is destroyed the messages find nobody.
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;
    static void SetReceiver(const std::string& className, const engine::Object* owner, Receiver receiver);

    // Forgets plugins and receivers (the platform calls this when it starts).
    static void Reset();
};

}  // namespace sdk
