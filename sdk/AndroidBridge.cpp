/*
 * Simulates static calls to one Android plugin and the messages it returns. CallStatic changes the
 * plugin's state at once, while its messages travel through MainThreadQueue and look for their
 * receiver on delivery. Watching begins only when "create" came before "start"; "forceANR" needs
 * neither. All of this lives in one static State, which Reset replaces.
 */
#include "sdk/AndroidBridge.hpp"

#include <map>

#include "engine/core/Log.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/Platform.hpp"

namespace sdk {
namespace {
// The weak pointer keeps a registration from prolonging its owner's life.
struct Receiver {
    std::weak_ptr<const engine::Object> owner;
    AndroidBridge::Receiver receive;
};
struct State {
    bool created = false;
    bool watching = false;
    int incidents = 0;
    std::map<std::string, Receiver> receivers;
};
State& S() {
    static State state;
    return state;
}

// The strings are copied into the task because the caller's may be gone when it runs. A receiver
// set after posting but before delivery still gets the message.
void Send(const std::string& className, const std::string& method, const std::string& text) {
    MainThreadQueue::Post(0, [className, method, text] {
        auto it = S().receivers.find(className);
        // The locked pointer holds the owner through the call below. IsAlive is asked too, so an
        // owner that is still referenced but already destroyed counts as no receiver.
        auto owner = it == S().receivers.end() ? nullptr : it->second.owner.lock();
        if (!owner || !owner->IsAlive() || !it->second.receive) {
            engine::Log::Warning("[AndroidBridge] No receiver for " + className + "." + method);
            return;
        }
        it->second.receive(method, text);
    });
}

// The number is taken when the incident fires, so incidents are numbered in firing order, not in
// the order they were scheduled.
void ReportIncident(float afterSeconds) {
    MainThreadQueue::Post(afterSeconds, [] {
        ++S().incidents;
        Send(AndroidBridge::kNotRespondingPlugin, "ANRDetected",
             "incident " + std::to_string(S().incidents) + ": the main thread did not respond");
    });
}
}  // namespace

std::string AndroidBridge::DefaultLocaleCountry() {
    return Platform::profile().device.country;
}

bool AndroidBridge::CallStatic(const std::string& className, const std::string& method) {
    if (className != kNotRespondingPlugin) {
        engine::Log::Error("[AndroidBridge.CallStatic] Class not found: " + className);
        return false;
    }
    if (method == "create") {
        S().created = true;
        Send(className, "DebugFromJava", "created");
    } else if (method == "start") {
        if (!S().created) {
            Send(className, "DebugFromJava", "start before create: ignored");
        } else if (!S().watching) {
            // Set once per run, so a repeated "start" succeeds without scheduling the profile's
            // incidents twice. Their times count from this call.
            S().watching = true;
            Send(className, "DebugFromJava", "watching the main thread");
            for (float at : Platform::profile().android.anrSeconds) ReportIncident(at);
        }
    } else if (method == "forceANR") {
        ReportIncident(kForcedIncidentSeconds);
    } else {
        engine::Log::Error("[AndroidBridge.CallStatic] " + className + " has no static method " + method);
        return false;
    }
    return true;
}

void AndroidBridge::SetReceiver(const std::string& className, const engine::Object* owner,
                                Receiver receiver) {
    // Replaces the class's earlier receiver. A null owner leaves an empty weak pointer, which
    // never locks, so such a receiver gets no messages.
    S().receivers[className] = {owner ? owner->weak_from_this() : std::weak_ptr<const engine::Object>{},
                                std::move(receiver)};
}

void AndroidBridge::Reset() {
    S() = State{};
}

}  // namespace sdk
