// Messages of the content tools on stderr in the house "[Class.Method] ..." style. The tools keep going
// past bad data, and the error count becomes their exit status so that the build stops on broken content.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace content {

class ToolLog {
  public:
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    static int ErrorCount();
    // Every line written so far; tests look for the report of the fault they provoked.
    static bool Contains(std::string_view fragment);
};

}  // namespace content
