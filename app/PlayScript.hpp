// The --play script: one input line per command, run against the live app frame by frame.
//   wait SECONDS | tap NAME | tap X Y | drag X1 Y1 X2 Y2 SECONDS | drag NAME NAME SECONDS [DX DY] | key back
//   | hold NAME SECONDS | sweep NAME SECONDS | screenshot FILE.png | quit | expect scene NAME
//   | expect event NAME | expect object NAME
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::App {

struct ScriptCommand {
    enum class Kind {
        Wait,
        TapName,
        TapPoint,
        Drag,
        DragNames,
        Hold,
        Sweep,
        KeyBack,
        Screenshot,
        Quit,
        ExpectScene,
        ExpectEvent,
        ExpectObject,
        ExpectOpened
    };
    Kind kind = Kind::Quit;
    // A hold or a sweep goes on with a finger that the drag, hold or sweep before it left down.
    bool ContinuesHeldFinger() const { return kind == Kind::Hold || kind == Kind::Sweep; }
    float seconds = 0;
    std::string text;       // object, scene or event name, or file
    std::string toName;     // where a drag by names ends
    engine::Vec2 from, to;  // a drag by names ends `to` away from the second object's centre
    int line = 0;
    std::string source;  // the line as written
};

// Null with `error` set ("line N: ...") when a line is not a command.
std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& text, std::string& error);

}  // namespace Tumblewick::App
