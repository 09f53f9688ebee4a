/*
 * Runs attempts to bring a service up and lets others wait for the outcome. StartInitialization
 * sets PENDING and calls the subclass's Initialize, which reports back through InitializationPass
 * or InitializationFail; a fail schedules the next attempt. The wait routines share Poll and only
 * read the status, so several callers can wait at once.
 */
#include "services/init/InitializableSystem.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Quenzibo {
namespace {
// The shortest text that reads back as the same float ("2", "64", "0.5").
std::string Shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the returned end pointer.
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string InitializableSystem::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, so its result is released with free. If it fails, the
    // raw name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Without its namespaces, as the log lines name classes.
    auto end = name.find('<');
    // Searching back from the first '<' skips colons inside template arguments: A::Box<B::C> gives
    // Box<B::C>.
    auto colons = name.rfind("::", end);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string InitializableSystem::Tag(std::string_view method) const {
    // Appended piece by piece: GCC 12 warns falsely on "[" + std::string at -O2.
    std::string tag = "[";
    tag.append(className()).append(".").append(method).append("]");
    return tag;
}

void InitializableSystem::Start() {
    if (_initializeOnStart) StartInitialization();
}

void InitializableSystem::StartInitialization() {
    engine::Log::Info(Tag("StartInitialization"));
    // Set before Initialize, which may report its result before it returns; set afterwards,
    // PENDING would overwrite that result.
    _initializationStatus = InitializationStatus::PENDING;
    Initialize();
}

void InitializableSystem::InitializationPass() {
    engine::Log::Info(Tag("Initialize") + ": PASS");
    _initializationStatus = InitializationStatus::PASS;
    OnInitializationPass.Invoke();
}

void InitializableSystem::InitializationFail() {
    // Drops a second fail of the same attempt, which would otherwise raise the count and schedule
    // another retry.
    if (_initializationStatus != InitializationStatus::PENDING) return;
    const std::string tag = Tag("Initialize");
    engine::Log::Error(tag + ": FAIL");
    _initializationStatus = InitializationStatus::FAIL;
    OnInitializationFail.Invoke();
    _initializationRetryCount += 1;
    // The first fail waits 2 s, the second 4 s, and from the sixth on the delay stays at 64 s.
    const float delay = std::pow(2.0f, std::min(_initializationRetryCount, 6.0f));
    engine::Log::Info(tag + ": RETRY after " + Shortest(delay) + " seconds");
    // Never cancelled: a pass that comes before it still meets a new attempt.
    Invoke("StartInitialization", delay, [this] { StartInitialization(); });
}

// Static and given a handle instead of using this, so a service destroyed during a wait reaches
// the test as null.
engine::Routine InitializableSystem::Poll(engine::Handle<InitializableSystem> system, float waitInterval,
                                          std::function<bool(const InitializableSystem*)> done) {
    while (!done(system.get())) co_await engine::WaitForSecondsRealtime(waitInterval);
}

engine::Routine InitializableSystem::WaitToInitialize(float waitInterval) {
    return Poll(this, waitInterval, [](const InitializableSystem* s) { return s && s->IsInitialized(); });
}

engine::Routine InitializableSystem::WaitToInitializeOrTimeOut(float realStartTime, float maxTime,
                                                               float waitInterval) {
    // The time test stands apart from the null test, so this wait ends even if the service is
    // destroyed. It is made only at checks: with a start at 10 s, a limit of 3 and an interval of
    // 2, checks fall at about 10, 12 and 14, and the wait ends at 14.
    return Poll(this, waitInterval, [realStartTime, maxTime](const InitializableSystem* s) {
        return (s && s->IsInitialized()) || maxTime <= engine::Time::realtimeSinceStartup() - realStartTime;
    });
}

engine::Routine InitializableSystem::WaitToPassOrFail(float waitInterval) {
    return Poll(this, waitInterval, [](const InitializableSystem* s) {
        return s && (s->initializationStatus() == InitializationStatus::PASS ||
                     s->initializationStatus() == InitializationStatus::FAIL);
    });
}

}  // namespace Quenzibo
