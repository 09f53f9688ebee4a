// Records what the app sent to an outside service as JSON lines in the data folder (one event a line:
// name, parameters, time), so a run can be checked afterwards the way a service's dashboard would be.
#pragma once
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
};

}  // namespace sdk
