// Test helper: captures the engine log for the life of the object and keeps stderr quiet.
#pragma once
#include "engine/core/Log.hpp"

namespace engine::test {

class LogCapture {
  public:
    LogCapture() {
        Log::SetEcho(false);
        Log::StartCapture();
    }
    ~LogCapture() { Log::SetEcho(true); }
    bool Contains(std::string_view fragment) const { return Log::Contains(fragment); }
    int Count(std::string_view fragment) const { return Log::Count(fragment); }
    const std::vector<LogEntry>& Lines() const { return Log::Captured(); }
};

}  // namespace engine::test
