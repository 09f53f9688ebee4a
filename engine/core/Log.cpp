/*
 * Takes log lines, keeps a copy of them while capturing, and writes them to stderr and a file,
 * holding back repeats. Every level goes through Write, which captures first, then asks Admit and
 * hands what passes to Emit. All of it works on the one LogState.
 */
#include "engine/core/Log.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <map>

#include "engine/core/Files.hpp"

namespace engine {
namespace {
// Bounds the memory for repeats. Once this many kinds are known, lines of a new kind are written
// every time and not counted.
constexpr std::size_t kKindsTracked = 1000;

struct LogState {
    std::FILE* file = nullptr;
    std::string path;
    std::uintmax_t limit = Log::kFileLimit;
    // Bytes in the current file, kept up to date by Emit so that the limit needs no file query per
    // line.
    std::uintmax_t size = 0;
    bool echo = true;
    bool capturing = false;
    std::vector<LogEntry> captured;
    std::map<std::string, int> repeats;  // kind → lines of it so far
    ~LogState() {
        if (file) std::fclose(file);
    }
};
// Built on first use, so code that logs during static initialisation finds it ready.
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

// The message with its numbers and quoted parts left out: what stays the same between repeats.
std::string KindOf(LogLevel level, std::string_view message) {
    // The level is part of the kind, so a warning and an error with the same text are counted
    // apart. As a warning, x12="ab" becomes "warning: x=".
    std::string kind = std::string(Prefix(level)) + ": ";
    // The space lets an apostrophe at the very start of a message open a quoted part.
    char quote = 0, last = ' ';
    for (char c : message) {
        // An apostrophe inside a word ("couldn't") opens no quoted part.
        bool opens = c == '"' || (c == '\'' && !std::isalnum(static_cast<unsigned char>(last)));
        if (quote) {
            if (c == quote) quote = 0;
        } else if (opens) {
            quote = c;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            kind += c;
        }
        last = c;
    }
    return kind;
}

// Writes unconditionally. The limit is tested after the line is out, so a file may pass it by the
// line that reaches it.
void Emit(LogState& s, LogLevel level, std::string_view message) {
    if (s.echo) std::cerr << Prefix(level) << ": " << message << '\n';
    if (!s.file) return;
    int n =
        std::fprintf(s.file, "%s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    std::fflush(s.file);
    if (n > 0) s.size += static_cast<std::uintmax_t>(n);
    if (s.size < s.limit) return;
    // Closed before it is moved aside; the same path is then opened as a new file. If that fails,
    // file stays null and only the echo goes on.
    std::fclose(s.file);
    s.file = nullptr;
    Files::RotateAside(s.path);
    s.file = std::fopen(s.path.c_str(), "a");
    s.size = 0;
}

// Whether a line of this kind is still written; the one that reaches the limit says so.
bool Admit(LogState& s, LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return true;
    auto kind = KindOf(level, message);
    auto it = s.repeats.find(kind);
    if (it == s.repeats.end()) {
        if (s.repeats.size() < kKindsTracked) s.repeats.emplace(std::move(kind), 1);
        return true;
    }
    int n = ++it->second;
    if (n < Log::kRepeatsWritten) return true;
    if (n == Log::kRepeatsWritten) {
        Emit(s, level, message);
        Emit(s, LogLevel::Info,
             "[Log] The line above repeats; further ones like it are counted, not written");
    }
    return false;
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
    // Before Admit, so captured lines include the repeats that are held back.
    if (s.capturing) s.captured.push_back({level, std::string(message)});
    if (Admit(s, level, message)) Emit(s, level, message);
}

void Log::WriteRepeatCounts() {
    auto& s = State();
    auto repeats = std::move(s.repeats);
    // A moved-from map has no promised content, so it is emptied explicitly.
    s.repeats.clear();
    for (auto& [kind, n] : repeats)
        if (n > kRepeatsWritten)
            Emit(s, LogLevel::Info,
                 "[Log] " + std::to_string(n - kRepeatsWritten) + " more lines like: " + kind);
}

void Log::SetFile(const std::string& path, std::uintmax_t limit) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.limit = limit;
    // The file is opened for appending, so what it already holds counts towards the limit.
    s.size = path.empty() ? 0 : Files::SizeOf(path);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (!path.empty() && !s.file) std::cerr << "error: [Log.SetFile] cannot open " << path << '\n';
}

void Log::SetEcho(bool toStderr) {
    State().echo = toStderr;
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
    // Otherwise lines logged before the capture would use up the allowance of the same kinds.
    State().repeats.clear();
}

// This is the live list: a later write may reallocate it and leave references to its entries
// dangling.
const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}

bool Log::Contains(std::string_view fragment) {
    return Count(fragment) > 0;
}

int Log::Count(std::string_view fragment) {
    int n = 0;
    // Counts lines, not occurrences: a fragment found twice in one line adds 1.
    for (auto& e : State().captured)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
