/*
 * Keeps one process-wide JSON object of tagged values in memory and moves it between there and a
 * file. Open comes first, since it sets the path and decides whether Save may write; setters,
 * getters and deletes touch memory only, so changes not yet saved are gone after the next Open. A
 * file that does not parse to a JSON object is renamed aside, while one that cannot be read or
 * moved turns saving off until another Open.
 */
#include "engine/core/Prefs.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
// Far larger than any store the app writes; a bigger file is not ours to read whole, nor to replace.
constexpr std::uintmax_t kStoreLimit = 64u << 20;
// Includes the file just moved, because the cleanup runs after the rename.
constexpr int kDamagedKept = 3;

// Stored as {"key": {"i": 1}} / {"f": 0.5} / {"s": "text"} so a value keeps its kind.
struct Store {
    std::string path;
    Json values = Json::object();
    bool writable = true;  // false while a store on disk could not be read: it is never saved over
};
Store& S() {
    static Store store;
    return store;
}
// Points into the live store, so the result is good only until that entry is changed or erased.
// Null covers a missing key, an entry that is not an object, and another kind: a key stored as
// {"s": "x"} and asked for as "i" gives null, and the getter answers its fallback.
const Json* Entry(const std::string& key, const char* kind) {
    auto& v = S().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_object() || !it->contains(kind)) return nullptr;
    return &(*it)[kind];
}

// "prefs.json.damaged-20260101-120000" (with "-2", "-3"... when one of that second exists); the oldest
// beyond the few kept are removed.
std::string DamagedName(const std::string& path) {
    namespace fs = std::filesystem;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    std::string base = path + ".damaged-" + stamp, name = base;
    for (int n = 2; Files::Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}
void RemoveOldDamaged(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(p.parent_path().empty() ? "." : p.parent_path(), ec))
        if (e.path().filename().string().starts_with(p.filename().string() + ".damaged"))
            found.push_back(e.path());
    if (static_cast<int>(found.size()) <= kDamagedKept) return;
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code e1, e2;
        auto ta = fs::last_write_time(a, e1), tb = fs::last_write_time(b, e2);
        // Oldest write time first; equal times fall back to path order, so the order stays
        // definite for files written in the same tick.
        return ta != tb ? ta < tb : a < b;
    });
    // With five found and three kept, i + 3 < 5 holds for 0 and 1, so the two oldest go.
    for (std::size_t i = 0; i + kDamagedKept < found.size(); ++i) fs::remove(found[i], ec);
}

void SetAside(Store& s) {
    std::string aside = DamagedName(s.path);
    std::error_code ec;
    std::filesystem::rename(s.path, aside, ec);
    if (ec) {
        // The damaged file still sits at the store's path, and a save would replace it.
        s.writable = false;
        Log::Error("[Prefs.Open] The saved store " + s.path + " is damaged and could not be moved aside (" +
                   ec.message() + "); the app runs with an empty store and does not save over it");
        return;
    }
    Log::Error("[Prefs.Open] The saved store " + s.path + " is damaged; it was moved to " + aside +
               " and the app starts with an empty store");
    RemoveOldDamaged(s.path);
}
}  // namespace

// Path, values and the writable flag are reset before anything is read, so a second Open carries
// nothing over from the first, not even a ban on saving.
void Prefs::Open(const std::string& path) {
    auto& s = S();
    s.path = path;
    s.values = Json::object();
    s.writable = true;
    if (!Files::Exists(path)) return;
    std::string why;
    auto text = Files::ReadRegularFile(path, kStoreLimit, why);
    if (!text) {
        s.writable = false;
        Log::Error("[Prefs.Open] The saved store cannot be read (" + why +
                   "); the app runs with an empty store and does not save over it");
        return;
    }
    auto parsed = ParseJson(*text);
    // Valid JSON of another shape, such as [1], also counts as damaged, since the store needs an
    // object at its root.
    if (parsed && parsed->is_object()) {
        s.values = std::move(*parsed);
        return;
    }
    SetAside(s);
}

const std::string& Prefs::path() {
    return S().path;
}

void Prefs::SetInt(const std::string& key, int value) {
    // Replaces the whole entry, so a key holds one kind at a time: SetInt after SetString leaves
    // only "i".
    S().values[key] = {{"i", value}};
}
int Prefs::GetInt(const std::string& key, int fallback) {
    auto* e = Entry(key, "i");
    return e && e->is_number_integer() ? JsonNumber<int>(*e).value_or(fallback) : fallback;
}
void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN (they would be written as null and lost).
    if (std::isnan(value)) value = 0;
    // Infinity becomes the largest float here. NaN has to be replaced beforehand, because it
    // compares false with both bounds and clamp would return it unchanged.
    value = std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    S().values[key] = {{"f", value}};
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    auto* e = Entry(key, "f");
    return e ? JsonNumber<float>(*e).value_or(fallback) : fallback;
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
    // Also false before a path has been set; in both cases the disk is not touched.
    if (s.path.empty() || !s.writable) return false;
    if (Files::WriteText(s.path, s.values.dump(1))) return true;
    Log::Warning("[Prefs.Save] The store could not be written to " + s.path);
    return false;
}

}  // namespace engine
