// "popups" as the remote popup scheduler reads it: the conditions parsed, then checked against the
// counters of a scheduler that has counted the most games an int holds.
#include <climits>
#include <cstdint>
#include <string>

#include "engine/testing/Harness.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quenzibo::RemoteConfigPopupsManager;
    static engine::test::Harness h;
    static RemoteConfigPopupsManager* manager = [] {
        engine::Log::SetEcho(false);
        RemoteConfigPopupsManager* m = nullptr;
        h.BuildScene(
            [&] { m = engine::GameObject::Create("Popups")->AddComponent<RemoteConfigPopupsManager>(); });
        m->GameFinished(INT_MAX);
        m->GameFinished(INT_MAX);  // held at the top, never wrapped
        return m;
    }();
    engine::Log::StartCapture();  // keeps the captured lines from piling up
    auto container =
        RemoteConfigPopupsManager::ParseContainer(std::string(reinterpret_cast<const char*>(data), size));
    if (!container) return 0;
    for (auto& popup : container->popups)
        for (auto& conditions : popup.anyConditions) (void)manager->CheckConditions(conditions);
    if (manager->gamesPlayedCount() != INT_MAX) __builtin_trap();
    return 0;
}
