/*
 * Reports file failures through return values, using the std::error_code forms of std::filesystem
 * so that a bad path does not throw. The data and assets folders are process-wide settings, and no
 * method here prepends them: callers build full paths with Join.
 */
#include "engine/core/Files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
std::string& AssetPath() {
    static std::string path = "assets";
    return path;
}
}  // namespace

void Files::SetPersistentDataPath(std::string path) {
    CreateDirectory(path);
    DataPath() = std::move(path);
}
const std::string& Files::persistentDataPath() {
    return DataPath();
}
void Files::SetAssetsPath(std::string path) {
    AssetPath() = std::move(path);
}
const std::string& Files::assetsPath() {
    return AssetPath();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // The call returns false for a folder that already exists, so success is judged by `ec` alone.
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("[Files.CreateDirectory] " + path + ": " + ec.message());
    return !ec;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // For an empty file this sets the fail bit on `ss`, not on `in`, so the result is an empty
    // string and not nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::vector<unsigned char>> Files::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The type is checked before the file is opened, because reading a device such as /dev/zero would
// never end. `why` is written only on failure.
std::optional<std::string> Files::ReadRegularFile(const std::string& path, std::uintmax_t limit,
                                                  std::string& why) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = path + " does not exist";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = path + " is not a regular file";
        return std::nullopt;
    }
    if (std::filesystem::file_size(path, ec) > limit || ec) {
        why = path + " is larger than " + std::to_string(limit >> 20) + " MiB";
        return std::nullopt;
    }
    auto text = ReadText(path);
    // The size is checked again because the file may have grown since file_size was read.
    if (!text || text->size() > limit) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    return text;
}

std::uintmax_t Files::SizeOf(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

void Files::RotateAside(const std::string& path) {
    std::error_code ec;
    // A failed rename, as when `path` is missing, is ignored.
    std::filesystem::rename(path, path + ".1", ec);
}

// A flock belongs to the open descriptor, so a second call for the same folder in this process
// opens another one and gets false too.
bool Files::LockFolder(const std::string& folder) {
    std::string path = Join(folder, ".lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file that cannot be opened for writing may still be readable, and flock works on a
    // read-only descriptor.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("[Files.LockFolder] cannot open " + path + "; the folder is used without a lock");
        return true;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true;  // the descriptor stays open: the lock lasts until the process ends
}

bool Files::WriteAtomic(const std::string& path, const void* data, std::size_t size) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces the target in one step.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Warning("[Files.WriteAtomic] cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop moves on by `n`: 10 bytes with 4
        // written leaves 6 from p + 4. With size 0 the loop is skipped and an empty file results.
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            Log::Warning("[Files.WriteAtomic] write failed for " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so the new name does not point at contents still
    // unwritten. close stands left of && so that it runs even when fsync failed.
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Warning("[Files.WriteAtomic] cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string Files::Join(const std::string& a, const std::string& b) {
    // An absolute `b` replaces `a`: Join("data", "/x") gives "/x".
    return (std::filesystem::path(a) / b).string();
}

}  // namespace engine
