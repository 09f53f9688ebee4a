// Collects clip entries and writes the folder's manifest.json.
#include "tools/common/ClipManifest.hpp"

#include <cmath>
#include <fstream>

#include "tools/common/ToolLog.hpp"

namespace content {

ClipManifest::ClipManifest(std::string folder) {
    document_["folder"] = std::move(folder);
    document_["clips"] = Json::object();
}

void ClipManifest::Add(const std::string& name, const std::string& file, double seconds, bool loop) {
    // Milliseconds are plenty for scheduling and keep the file stable to read and to diff.
    document_["clips"][name] = {
        {"file", file}, {"seconds", std::round(seconds * 1000.0) / 1000.0}, {"loop", loop}};
}

bool ClipManifest::Write(const std::string& path) const {
    std::ofstream file(path, std::ios::trunc);
    file << document_.dump(2) << '\n';
    if (!file) {
        ToolLog::Error("[ClipManifest.Write] cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace content
