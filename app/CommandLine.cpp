/*
 * Turns the program's arguments into an Options value or a one-line error, and supplies the usage
 * text and the default data folder. Parsing stops at the first bad argument, and the options read
 * up to then stay in the result, so a caller has to look at the error before using them. The data
 * folder is filled in last, and only when no option named one.
 */
#include "app/CommandLine.hpp"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Tumblewick::App {
namespace {
// A run of a day and more; the float clock still advances by whole frames there (it stops near 2^19 s).
constexpr double kMostSeconds = 100000;

// The whole text must be a number: "5s" stops at the "s" and is refused, "1e3" gives 1000. "inf"
// and "nan" also parse, so callers check the range themselves.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}
}  // namespace

const char* UsageText() {
    return "usage: tumblewick [options]\n"
           "  --headless         no window and no audio device; fixed time step, as fast as possible\n"
           "  --data-dir DIR     the persistent data folder (default: the XDG data folder of the app)\n"
           "  --profile FILE     the device profile (JSON) the platform stand-ins follow\n"
           "  --seconds S        quit cleanly after S seconds of game time\n"
           "  --play FILE        run a script of input lines (wait, tap, drag, key back, screenshot, quit, "
           "expect)\n"
           "  --dump-tree        at quit, print the active scene and its active objects\n"
           "  --seed N           seed the random source\n"
           "  --help             print this text\n";
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like and moves the loop past it: "--seconds
        // --headless" reads "--headless" as the number and fails.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--dump-tree") {
            o.dumpTree = true;
        } else if (arg == "--help" || arg == "-h") {
            // Does not end the parsing, so a bad option further on still gives an error.
            o.help = true;
        } else if (arg == "--data-dir" || arg == "--profile" || arg == "--play") {
            if (!value(v) || v.empty()) return fail(std::string(arg) + " needs a path");
            (arg == "--data-dir" ? o.dataDir : arg == "--profile" ? o.profile : o.play) = v;
        } else if (arg == "--seconds") {
            double s;
            // The finite check is needed for "nan", which neither comparison would catch.
            if (!value(v) || !ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > kMostSeconds)
                return fail("--seconds needs a number of seconds from 0 to 100000");
            o.seconds = static_cast<float>(s);
        } else if (arg == "--seed") {
            double s;
            // The range is tested before the cast, which is defined only for values that fit.
            // Casting 2.5 gives 2, which differs, so fractions are refused.
            if (!value(v) || !ParseNumber(v, s) || s < 0 || s > 4294967295.0 ||
                s != static_cast<std::uint32_t>(s))
                return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = static_cast<std::uint32_t>(s);
        } else {
            return fail("unknown option " + std::string(arg) + " (see --help)");
        }
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return result;
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tumblewick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tumblewick";
    return "tumblewick-data";
}

}  // namespace Tumblewick::App
