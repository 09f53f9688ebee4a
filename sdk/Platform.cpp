/*
 * Applies a device profile to the engine's global settings and restarts the simulated SDKs on it.
 * The profile is copied into a function-local static, which holds the default until the first
 * Start.
 */
#include "sdk/Platform.hpp"

#include "engine/core/Log.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/AndroidBridge.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/InAppReview.hpp"
#include "sdk/LevelPlay.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/RemoteConfig.hpp"
#include "sdk/SdkScreens.hpp"

namespace sdk {
namespace {
DeviceProfile& Current() {
    static DeviceProfile profile = DeviceProfile::Default();
    return profile;
}
}  // namespace

void Platform::Start(const DeviceProfile& profile) {
    Current() = profile;
    const auto& d = profile.device;
    engine::SystemInfo::Set(d.model, d.memoryMegabytes);
    engine::Application::SetInternetReachability(d.reachability);
    engine::Screen::SetRefreshRate(d.refreshRate);
    // The language is optional; without one, the engine's present system language stays, and the
    // log line below reads it back from the engine.
    if (d.language) engine::Application::SetSystemLanguage(*d.language);
    // Pending answers are dropped before the SDKs are reset, so a callback from the earlier run
    // cannot change the new state, such as marking MobileAds initialized.
    MainThreadQueue::Clear();
    Analytics::Reset();
    RemoteConfig::Reset();
    Attribution::Reset();
    AndroidBridge::Reset();
    InAppReview::Reset();
    MobileAds::Start(profile.mobileAds);
    LevelPlay::Start(profile.levelPlay);
    SdkScreens::Create();
    engine::Log::Info("[Platform.Start] Device profile '" + profile.name + "': " + d.model + ", " +
                      std::to_string(d.memoryMegabytes) + " MB, " +
                      engine::SystemLanguageName(engine::Application::systemLanguage()) + ", " + d.country);
}

const DeviceProfile& Platform::profile() {
    return Current();
}

}  // namespace sdk
