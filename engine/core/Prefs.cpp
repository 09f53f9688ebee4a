#include "engine/core/Prefs.hpp"

#include <cstdio>

#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
// Stored as {"key": {"i": 1}} / {"f": 0.5} / {"s": "text"} so a value keeps its kind.
struct Store {
    std::string path;
    Json values = Json::object();
};
Store& S() {
    static Store store;
    return store;
}
const Json* Entry(const std::string& key, const char* kind) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_object() || !it->contains(kind)) return nullptr;
    return &(*it)[kind];
}
}  // namespace

void Prefs::Open(const std::string& path) {
    auto& s = S();
    s.path = path;
    s.values = Json::object();
    auto text = Files::ReadText(path);
    if (!text) return;
    auto parsed = ParseJson(*text);
    if (parsed && parsed->is_object()) {
        s.values = std::move(*parsed);
        return;
    }
    std::string aside = path + ".damaged";
    std::rename(path.c_str(), aside.c_str());
    Log::Error("[Prefs.Open] The saved store " + path + " is damaged; it was moved to " + aside +
               " and the app starts with an empty store");
}

const std::string& Prefs::path() {
    return S().path;
}

void Prefs::SetInt(const std::string& key, int value) {
    S().values[key] = {{"i", value}};
}
int Prefs::GetInt(const std::string& key, int fallback) {
    auto* e = Entry(key, "i");
    return e && e->is_number_integer() ? e->get<int>() : fallback;
}
void Prefs::SetFloat(const std::string& key, float value) {
    S().values[key] = {{"f", value}};
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    auto* e = Entry(key, "f");
    return e && e->is_number() ? e->get<float>() : fallback;
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    S().values[key] = {{"s", value}};
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto* e = Entry(key, "s");
    return e && e->is_string() ? e->get<std::string>() : fallback;
}
bool Prefs::HasKey(const std::string& key) {
    return S().values.contains(key);
}
void Prefs::DeleteKey(const std::string& key) {
    S().values.erase(key);
}
void Prefs::DeleteAll() {
    S().values = Json::object();
}

bool Prefs::Save() {
    auto& s = S();
    if (s.path.empty()) return false;
    return Files::WriteText(s.path, s.values.dump(1));
}

}  // namespace engine
