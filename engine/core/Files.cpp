#include "engine/core/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("[Files.CreateDirectory] " + path + ": " + ec.message());
    return !ec;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<unsigned char>> Files::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool Files::WriteAtomic(const std::string& path, const void* data, std::size_t size) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Error("[Files.WriteAtomic] cannot write " + tmp);
        return false;
    }
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            Log::Error("[Files.WriteAtomic] write failed for " + tmp);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("[Files.WriteAtomic] cannot replace " + path);
        return false;
    }
    return true;
}

std::string Files::Join(const std::string& a, const std::string& b) {
    return (std::filesystem::path(a) / b).string();
}

}  // namespace engine
