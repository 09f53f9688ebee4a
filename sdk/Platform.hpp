// Sets the stand-ins of the outside SDKs up for one run from a device profile, and gives the device's
// own values (model, memory, language, network, refresh rate) to the engine.
//
//   auto loaded = path.empty() ? sdk::ProfileLoad{sdk::DeviceProfile::Default(), ""}
//                              : sdk::DeviceProfile::Load(path);
//   if (!loaded.profile) fail(loaded.error);
//   sdk::Platform::Start(*loaded.profile);   // after the data folder is set
#pragma once
#include "sdk/DeviceProfile.hpp"

namespace sdk {

class Platform {
  public:
    // Forgets every earlier answer and attempt of the stand-ins; call once at start-up (tests: after
    // the harness is made).
    static void Start(const DeviceProfile& profile);
    static const DeviceProfile& profile();
};

}  // namespace sdk
