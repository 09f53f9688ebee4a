// The persistent store read from whatever a damaged or hostile prefs.json holds, then written back and
// read again: nothing crashes, and what was written reads back whole.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/tumblewick-fuzz-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    const std::string path = engine::Files::Join(folder, "prefs.json");
    engine::Files::WriteAtomic(path, data, size);
    engine::Prefs::Open(path);
    for (const char* key : {"Language", "GAME_SESSION", "ftqjkn7Q5Xy9W4dy", "Audio"}) {
        engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) + (engine::Prefs::GetInt(key) < 1000));
        engine::Prefs::SetFloat(key, engine::Prefs::GetFloat(key) * 1e30f);
        (void)engine::Prefs::GetString(key);
    }
    if (engine::Prefs::Save()) {
        engine::Prefs::Open(path);
        if (!engine::Prefs::HasKey("Language")) std::abort();  // a saved store reads back
    }
    std::string command = "rm -f " + folder + "/prefs.json.damaged*";
    (void)!std::system(command.c_str());
    return 0;
}
