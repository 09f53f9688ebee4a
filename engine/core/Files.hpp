// Files and folders: the app's persistent data folder, whole-file reads, and atomic writes
// (temporary file, flush, rename) so a crash mid-write never leaves a half-written file.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
  public:
    static void SetPersistentDataPath(std::string path);  // created when missing
    static const std::string& persistentDataPath();
    static void SetAssetsPath(std::string path);  // read-only content shipped with the app
    static const std::string& assetsPath();

    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);
    static bool CreateDirectory(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path);
    static bool WriteAtomic(const std::string& path, const void* data, std::size_t size);
    static bool WriteText(const std::string& path, const std::string& text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace engine
