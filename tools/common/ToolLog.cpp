// Writes tool messages to stderr and keeps them for the tests and the exit status.
#include "tools/common/ToolLog.hpp"

#include <iostream>
#include <mutex>

namespace content {
namespace {

// One mutex guards both the kept lines and the count, so every function that touches either takes
// the lock first.
struct State {
    std::mutex mutex;
    std::vector<std::string> lines;
    int errors = 0;
};

// A function-local static is built on first use and its initialisation is thread-safe, so tools
// can log at any point without a setup call.
State& Shared() {
    static State state;
    return state;
}

void Write(std::string_view level, std::string_view message, bool isError) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    std::string line = std::string(level) + ": " + std::string(message);
    std::cerr << line << '\n';
    state.lines.push_back(std::move(line));
    // Warnings are kept too, so Contains finds them, but they leave the count alone.
    if (isError) ++state.errors;
}

}  // namespace

void ToolLog::Warning(std::string_view message) {
    Write("warning", message, false);
}
void ToolLog::Error(std::string_view message) {
    Write("error", message, true);
}

// The count covers the whole process and is not reset; callers that want their own errors compare
// it before and after.
int ToolLog::ErrorCount() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.errors;
}

bool ToolLog::Contains(std::string_view fragment) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    for (const std::string& line : state.lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace content
