// The device profile given on the command line, as any text.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.hpp"
#include "sdk/DeviceProfile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    auto loaded =
        sdk::DeviceProfile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (loaded.profile && loaded.profile->device.memoryMegabytes < 1) __builtin_trap();
    return 0;
}
