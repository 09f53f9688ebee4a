// The persistent key-value store of integers, floats and strings. Writes go to memory; Save writes
// the whole store to the data folder atomically. A damaged file is set aside and the app starts empty.
#pragma once
#include <string>

namespace engine {

class Prefs {
  public:
    // Loads the store from `path` (a missing file is an empty store).
    static void Open(const std::string& path);
    static const std::string& path();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace engine
