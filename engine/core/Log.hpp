// The engine log: info, warning and error lines to stderr and to engine.log in the data folder.
// Tests capture the lines to assert on what the code reported. Warnings and errors of one kind (the
// same text but for numbers and quoted parts) are written a few times, then counted; the file is
// rotated at a size limit, with one old file (".1") kept.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static constexpr int kRepeatsWritten = 5;
    static constexpr std::uintmax_t kFileLimit = 4u << 20;

    // Opens (appends to) the log file; an empty path writes to stderr only.
    static void SetFile(const std::string& path, std::uintmax_t limit = kFileLimit);
    // Writes how many warnings and errors of each kind were counted and not written, and starts over.
    static void WriteRepeatCounts();
    static void SetEcho(bool toStderr);

    // Every line written since the last call of StartCapture (tests only read them).
    static void StartCapture();
    static const std::vector<LogEntry>& Captured();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
};

}  // namespace engine
