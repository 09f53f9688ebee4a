// Records what the app sent to an outside service as JSON lines in the data folder (one event a line:
// name, parameters, time), so a run can be checked afterwards the way a service's dashboard would be.
// A file that reaches the size limit is moved to ".1" (one old part kept) and starts again.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ParameterValue.hpp"

namespace sdk {

class EventRecorder {
  public:
    using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

    // Appends {"name", "parameters" (in the order given), "time" (real seconds since start-up)} to
    // `fileName` in the data folder.
    static void Append(const std::string& fileName, const std::string& name, const Parameters& parameters);
    // Appends any other record, with its "time" added.
    static void AppendRecord(const std::string& fileName, nlohmann::ordered_json record);

    static constexpr std::uintmax_t kFileLimit = 4u << 20;
    static void SetFileLimit(std::uintmax_t bytes);  // tests use a small one
};

}  // namespace sdk
