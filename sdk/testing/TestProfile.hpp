// Test helpers: a device profile from a JSON text (a parse error fails the test), and the names of the
// events a stand-in recorded in the data folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.hpp"
#include "engine/testing/JsonLines.hpp"
#include "sdk/DeviceProfile.hpp"

namespace sdk::test {

inline DeviceProfile TestProfile(std::string_view json) {
    auto loaded = DeviceProfile::Parse(json, "test profile");
    EXPECT_TRUE(loaded.profile) << loaded.error;
    return loaded.profile.value_or(DeviceProfile{});
}

// Every record of `fileName` in the data folder.
inline std::vector<engine::Json> Recorded(const std::string& fileName) {
    return engine::test::ReadJsonLines(engine::Files::Join(engine::Files::persistentDataPath(), fileName));
}

// The names of the recorded events, in order; records without a name are left out.
inline std::vector<std::string> RecordedNames(const std::string& fileName) {
    std::vector<std::string> names;
    for (auto& line : Recorded(fileName))
        if (line.contains("name")) names.push_back(line["name"].get<std::string>());
    return names;
}

}  // namespace sdk::test
