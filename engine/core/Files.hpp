// Files and folders: the app's persistent data folder, whole-file reads, and atomic writes
// (temporary file, flush, rename) so a crash mid-write never leaves a half-written file.
#pragma once
#include <cstdint>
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
    // A file given from outside (a profile, a script): only a regular file of at most `limit` bytes is
    // read; otherwise none, with the one-line reason in `why`.
    static std::optional<std::string> ReadRegularFile(const std::string& path, std::uintmax_t limit,
                                                      std::string& why);
    static std::uintmax_t SizeOf(const std::string& path);  // 0 when missing
    // Moves `path` to `path` + ".1", replacing an older one: a size-limited file keeps one old part.
    static void RotateAside(const std::string& path);
    // Takes the folder for this process's life (a lock file in it, released at exit); false when
    // another process holds it.
    static bool LockFolder(const std::string& folder);
    static bool WriteAtomic(const std::string& path, const void* data, std::size_t size);
    static bool WriteText(const std::string& path, const std::string& text) {
        return WriteAtomic(path, text.data(), text.size());
    }
    static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace engine
