#include "engine/core/Log.hpp"

#include <cstdio>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    bool capturing = false;
    std::vector<LogEntry> captured;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Log::Warning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
void Log::Error(std::string_view m) {
    Write(LogLevel::Error, m);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (s.capturing) s.captured.push_back({level, std::string(message)});
    if (s.echo) std::cerr << Prefix(level) << ": " << message << '\n';
    if (s.file) {
        std::fprintf(s.file, "%s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(s.file);
    }
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (!path.empty() && !s.file) std::cerr << "error: [Log.SetFile] cannot open " << path << '\n';
}

void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}

const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

int Log::Count(std::string_view fragment) {
    int n = 0;
    for (auto& e : State().captured)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
