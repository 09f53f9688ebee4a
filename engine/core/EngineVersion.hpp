// The version of our engine layer, for the lines outside SDKs write about the platform they run on.
#pragma once

namespace engine {

inline constexpr const char* kEngineVersion = "1.0.0";

}  // namespace engine
