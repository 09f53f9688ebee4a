// contentgather: one content file gathered from the app's assets and every game's content folder.
//   contentgather --out FILE [--sections] FILE...    JSON objects of name → entry (or of sections)
//   contentgather --out FILE.csv FILE.csv...         text tables with one header
#include <filesystem>
#include <fstream>

#include "tools/common/ToolLog.hpp"
#include "tools/gather/ContentGather.hpp"

using namespace content;

int main(int argc, char** argv) {
    std::string out;
    bool sections = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--sections")
            sections = true;
        else
            files.push_back(arg);
    }
    if (out.empty() || files.empty()) {
        ToolLog::Error("[contentgather] usage: contentgather --out FILE [--sections] FILE...");
        return 2;
    }
    const bool csv = std::filesystem::path(out).extension() == ".csv";
    auto gathered = csv ? GatherCsv(files) : GatherJson(files, sections);
    if (!gathered) return 1;
    std::filesystem::create_directories(std::filesystem::path(out).parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << *gathered;
    if (!file) {
        ToolLog::Error("[contentgather] cannot write " + out);
        return 1;
    }
    return 0;
}
