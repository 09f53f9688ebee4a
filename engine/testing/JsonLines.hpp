// Test helper: reads a file of JSON lines (one document a line), as the service stand-ins record
// analytics and attribution events in the data folder. A line that is not JSON fails the test.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.hpp"

namespace engine::test {

// Every line of `path`, parsed; empty when the file does not exist.
std::vector<Json> ReadJsonLines(const std::string& path);

}  // namespace engine::test
