/*
 * Turns an event into one JSON object and adds it as a line to a log in the data folder. Append
 * shapes name and parameters, then AppendRecord stamps the time, rotates a full file and writes.
 */
#include "sdk/EventRecorder.hpp"

#include <cmath>
#include <fstream>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace sdk {
namespace {
std::uintmax_t& Limit() {
    static std::uintmax_t limit = EventRecorder::kFileLimit;
    return limit;
}
}  // namespace

void EventRecorder::SetFileLimit(std::uintmax_t bytes) {
    Limit() = bytes;
}

void EventRecorder::Append(const std::string& fileName, const std::string& name,
                           const Parameters& parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (auto& [key, value] : parameters) values[key] = ToJson(value);
    nlohmann::ordered_json record;
    record["name"] = name;
    record["parameters"] = std::move(values);
    AppendRecord(fileName, std::move(record));
}

void EventRecorder::AppendRecord(const std::string& fileName, nlohmann::ordered_json record) {
    record["time"] = std::round(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0) / 1000.0;
    std::string path = engine::Files::Join(engine::Files::persistentDataPath(), fileName);
    // Size is checked before the write, so a file may pass the limit by part of one record: at
    // 2047 of 2048 bytes a 100-byte line still goes in, and the next call rotates.
    if (engine::Files::SizeOf(path) >= Limit()) engine::Files::RotateAside(path);
    std::ofstream out(path, std::ios::app);
    out << record.dump() << '\n';
    if (!out) engine::Log::Error("[EventRecorder.Append] Cannot write " + path);
}

}  // namespace sdk
