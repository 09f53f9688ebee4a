// Splits the option words into name/value pairs.
#include "tools/common/CommandLine.hpp"

#include "tools/common/ToolLog.hpp"

namespace content {

// Stops at the first bad word and keeps the pairs read before it. The word after a name is taken
// as its value even if it starts with "--", and a repeated option keeps its last value.
CommandLine::CommandLine(int argc, char** argv, int first) {
    for (int i = first; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            ToolLog::Error("[CommandLine] expected '--option value', got '" + name + "'");
            ok_ = false;
            return;
        }
        values_[name.substr(2)] = argv[i + 1];
    }
}

std::string CommandLine::Required(const std::string& name) {
    const auto it = values_.find(name);
    if (it == values_.end()) {
        ToolLog::Error("[CommandLine.Required] missing --" + name);
        // Clears the shared flag, so a caller can fetch several options and check Ok() once
        // afterwards.
        ok_ = false;
        return {};
    }
    return it->second;
}

}  // namespace content
