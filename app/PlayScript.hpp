// The --play script: one input line per command, run against the live app frame by frame.
//   wait SECONDS | tap NAME | tap X Y | drag X1 Y1 X2 Y2 SECONDS | key back | screenshot FILE.png | quit
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::App {

struct ScriptCommand {
    enum class Kind { Wait, TapName, TapPoint, Drag, KeyBack, Screenshot, Quit };
    Kind kind = Kind::Quit;
    float seconds = 0;
    std::string text;  // object name or file
    engine::Vec2 from, to;
    int line = 0;
};

// Null with `error` set ("line N: ...") when a line is not a command.
std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& text, std::string& error);

}  // namespace Tumblewick::App
