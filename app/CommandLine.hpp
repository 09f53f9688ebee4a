// The executable's options, as scripted runs and checks rely on them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Tumblewick::App {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string profile;
    std::optional<float> seconds;
    std::string play;
    bool dumpTree = false;
    std::optional<std::uint32_t> seed;
    bool help = false;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();
// The XDG data folder of the app ($XDG_DATA_HOME/tumblewick, else ~/.local/share/tumblewick).
std::string DefaultDataDir();

}  // namespace Tumblewick::App
