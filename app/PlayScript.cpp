/*
 * Turns the text of a play script into a list of commands in one pass, and runs none of them. The
 * first word of a line picks a branch, which reads the remaining words from a string stream and
 * fills one fresh command. Small helpers decide whether the rest of a line is exactly a set of
 * numbers or an optional pair. The first bad line ends the parse, and the commands read before it
 * are dropped.
 */
#include "app/PlayScript.hpp"

#include <iterator>
#include <sstream>

namespace Tumblewick::App {
namespace {
// True only when exactly `count` numbers are left in the stream. Values are appended even when a
// later one fails, so callers pass an empty vector and read it only after true.
bool Numbers(std::istringstream& in, std::vector<float>& out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        float v;
        if (!(in >> v)) return false;
        out.push_back(v);
    }
    std::string rest;
    return !(in >> rest);
}

// Nothing more on the line, or an offset X Y.
bool OptionalOffset(std::istringstream& in, engine::Vec2& offset) {
    std::string rest;
    if (!(in >> rest)) return true;
    // Puts the word already taken back in front of the unread rest, so that Numbers sees both
    // values of "5 -3". A lone "5" fails, as an offset needs two.
    std::istringstream numbers(rest + " " + std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<float> n;
    if (!Numbers(numbers, n, 2)) return false;
    offset = {n[0], n[1]};
    return true;
}

std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

std::optional<std::vector<ScriptCommand>> ParsePlayScript(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so that errors match the line seen
        // in an editor.
        ++number;
        // getline leaves the carriage return of a Windows line end, and Trimmed strips only blanks
        // and tabs. Without this a scene name would end in it.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        std::istringstream in(raw);
        std::string verb;
        in >> verb;
        ScriptCommand c;
        c.line = number;
        c.source = Trimmed(raw);
        std::vector<float> n;
        auto bad = [&](const char* what) {
            error = "line " + std::to_string(number) + ": " + what + ": " + raw;
            return std::nullopt;
        };
        if (verb == "wait") {
            if (!Numbers(in, n, 1) || n[0] < 0) return bad("wait needs a number of seconds");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = n[0];
        } else if (verb == "tap") {
            std::string rest;
            std::getline(in, rest);
            // Numbers uses up its stream, so it gets one of its own, and a name is still taken
            // whole from `rest`, inner blanks included.
            std::istringstream args(rest);
            if (Numbers(args, n, 2)) {
                c.kind = ScriptCommand::Kind::TapPoint;
                c.from = {n[0], n[1]};
            } else {
                c.kind = ScriptCommand::Kind::TapName;
                c.text = Trimmed(rest);
                if (c.text.empty()) return bad("tap needs an object name or X Y");
            }
        } else if (verb == "drag") {
            std::string rest;
            std::getline(in, rest);
            // One stream for each reading, since a failed >> leaves its stream partly consumed and
            // in a failed state.
            std::istringstream numbers(rest), names(rest), first(rest);
            std::string from, to;
            float seconds = 0;
            // A line that starts with a number is a drag by pixels.
            if (first >> seconds) {
                // There is no way back to names from here: `drag 1 B 2` is an error.
                if (!Numbers(numbers, n, 5) || n[4] < 0) return bad("drag needs X1 Y1 X2 Y2 SECONDS");
                c.kind = ScriptCommand::Kind::Drag;
                c.from = {n[0], n[1]};
                c.to = {n[2], n[3]};
                c.seconds = n[4];
            } else if (names >> from >> to >> seconds && seconds >= 0 && OptionalOffset(names, c.to)) {
                c.kind = ScriptCommand::Kind::DragNames;
                c.text = from;
                c.toName = to;
                c.seconds = seconds;
            } else {
                return bad("drag needs X1 Y1 X2 Y2 SECONDS or NAME NAME SECONDS [DX DY]");
            }
        } else if (verb == "hold" || verb == "sweep") {
            std::string name, rest;
            float seconds = 0;
            if (!(in >> name >> seconds) || seconds < 0 || (in >> rest))
                return bad(verb == "hold" ? "hold needs NAME SECONDS" : "sweep needs NAME SECONDS");
            c.kind = verb == "hold" ? ScriptCommand::Kind::Hold : ScriptCommand::Kind::Sweep;
            c.text = name;
            c.seconds = seconds;
        } else if (verb == "key") {
            std::string key, rest;
            if (!(in >> key) || key != "back" || (in >> rest)) return bad("only 'key back' is known");
            c.kind = ScriptCommand::Kind::KeyBack;
        } else if (verb == "screenshot") {
            std::string file, rest;
            if (!(in >> file) || (in >> rest)) return bad("screenshot needs one file name");
            c.kind = ScriptCommand::Kind::Screenshot;
            c.text = file;
        } else if (verb == "expect") {
            std::string what, rest;
            in >> what;
            std::getline(in, rest);
            c.text = Trimmed(rest);
            if (what == "scene")
                c.kind = ScriptCommand::Kind::ExpectScene;
            else if (what == "event")
                c.kind = ScriptCommand::Kind::ExpectEvent;
            else if (what == "object")
                c.kind = ScriptCommand::Kind::ExpectObject;
            else if (what == "opened")
                c.kind = ScriptCommand::Kind::ExpectOpened;
            else
                return bad("expect needs scene, event, object or opened");
            // Reached by `expect scene` with nothing after it; a bare `expect` has already failed
            // above.
            if (c.text.empty()) return bad("expect needs a name");
        } else if (verb == "quit") {
            std::string rest;
            if (in >> rest) return bad("quit takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return bad("unknown command");
        }
        commands.push_back(std::move(c));
    }
    // A script of comments alone gives an empty list, not null.
    return commands;
}

}  // namespace Tumblewick::App
