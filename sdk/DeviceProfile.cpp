/*
 * Turns a JSON text into a checked DeviceProfile, or into one line that says why not. Parse starts
 * from a profile full of defaults, lets a Reader overwrite the fields that are present, then hands
 * the ad sections to their own readers. The Reader does not stop at a problem: it remembers the
 * first one and reading goes on, so Parse has to look at its error before using the result. Load
 * adds file reading and a fallback name, and Default parses the compiled-in text.
 */
#include "sdk/DeviceProfile.hpp"

#include <filesystem>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace sdk {
namespace detail {
extern const char* const kDefaultProfileJson;
}

namespace {
// Reads typed fields and keeps the first problem as a message that names the field.
class Reader {
  public:
    explicit Reader(std::string origin) : origin_(std::move(origin)) {}
    const std::string& error() const { return error_; }

    // The object `name` of the document; an empty object when absent.
    const engine::Json& Section(const engine::Json& document, const char* name) {
        // Static because a reference to it is returned. A section of the wrong type also yields
        // this empty object, so the field readers run on harmlessly after the error has been
        // noted.
        static const engine::Json empty = engine::Json::object();
        auto it = document.find(name);
        if (it == document.end()) return empty;
        return Require(it->is_object(), name, "must be an object") ? *it : empty;
    }
    // An absent field leaves `out` at its default. The range check looks at `out` after any
    // conversion, so a value beyond a float, such as 1e300, arrives as the largest float and
    // passes.
    void Number(const engine::Json& section, const std::string& path, float& out) {
        if (auto* v = Find(section, path); v && Require(v->is_number(), path, "must be a number"))
            out = *engine::JsonNumber<float>(*v);
        Require(out >= 0, path, "must not be negative");
    }
    // `least` is 1 for sizes and rates, and -1 for failure counts, where -1 means that every
    // attempt fails. A number such as 1.5 is refused, not rounded.
    void Count(const engine::Json& section, const std::string& path, int& out, int least) {
        if (auto* v = Find(section, path);
            v && Require(v->is_number_integer(), path, "must be a whole number"))
            out = *engine::JsonNumber<int>(*v);
        Require(out >= least, path, "must be at least " + std::to_string(least));
    }
    // The field's text when present and a string.
    std::optional<std::string> Text(const engine::Json& section, const std::string& path) {
        auto* v = Find(section, path);
        if (!v || !Require(v->is_string(), path, "must be a string")) return std::nullopt;
        return v->get<std::string>();
    }
    // Keeps the first problem and drops later ones, but returns the condition each time, so
    // callers can skip a bad value while reading continues.
    bool Require(bool condition, const std::string& path, const std::string& what) {
        if (!condition && error_.empty()) error_ = origin_ + ": \"" + path + "\" " + what;
        return condition;
    }

  private:
    // Paths carry the section for the error message, and the key is what follows the last dot:
    // "analytics.fetchSeconds" looks up "fetchSeconds". With no dot, rfind gives npos, adding 1
    // wraps to 0, and the whole path is the key.
    static const engine::Json* Find(const engine::Json& section, const std::string& path) {
        auto it = section.find(path.substr(path.rfind('.') + 1));
        return it == section.end() ? nullptr : &*it;
    }
    std::string origin_;
    std::string error_;
};

std::optional<engine::NetworkReachability> ReachabilityFromName(const std::string& name) {
    if (name == "NotReachable") return engine::NetworkReachability::NotReachable;
    if (name == "ViaCarrierDataNetwork") return engine::NetworkReachability::ViaCarrierDataNetwork;
    if (name == "ViaLocalAreaNetwork") return engine::NetworkReachability::ViaLocalAreaNetwork;
    return std::nullopt;
}

void ReadDevice(Reader& r, const engine::Json& s, DeviceProfile::Device& d) {
    if (auto model = r.Text(s, "device.model")) d.model = *model;
    r.Count(s, "device.memoryMegabytes", d.memoryMegabytes, 1);
    r.Count(s, "device.refreshRate", d.refreshRate, 1);
    if (auto country = r.Text(s, "device.country")) d.country = *country;
    if (auto language = r.Text(s, "device.language")) {
        // Language names are tried first, then locale codes, so "es" ends as Spanish. A text that
        // matches neither is an error and leaves the field unset.
        auto found = engine::SystemLanguageFromName(*language);
        if (found == engine::SystemLanguage::Unknown) found = engine::SystemLanguageFromLocale(*language);
        if (r.Require(found != engine::SystemLanguage::Unknown, "device.language",
                      "names no known language: '" + *language + "'"))
            d.language = found;
    }
    if (auto reach = r.Text(s, "device.reachability")) {
        auto found = ReachabilityFromName(*reach);
        if (r.Require(found.has_value(), "device.reachability",
                      "must be NotReachable, ViaCarrierDataNetwork or ViaLocalAreaNetwork"))
            d.reachability = *found;
    }
}

void ReadAnalytics(Reader& r, const engine::Json& s, DeviceProfile::Analytics& a) {
    r.Number(s, "analytics.dependencySeconds", a.dependencySeconds);
    r.Count(s, "analytics.dependencyFailures", a.dependencyFailures, -1);
    r.Number(s, "analytics.fetchSeconds", a.fetchSeconds);
    r.Count(s, "analytics.fetchFailures", a.fetchFailures, -1);
    if (auto how = r.Text(s, "analytics.fetchFailure")) {
        // Error and Throttled share the Failure status and differ in the reason; Pending has its
        // own status and no reason. Any other text reaches Require, which records the error and
        // leaves the defaults.
        if (*how == "Error" || *how == "Throttled") {
            a.fetchFailureStatus = LastFetchStatus::Failure;
            a.fetchFailureReason =
                *how == "Error" ? FetchFailureReason::Error : FetchFailureReason::Throttled;
        } else if (r.Require(*how == "Pending", "analytics.fetchFailure",
                             "must be Error, Throttled or Pending")) {
            a.fetchFailureStatus = LastFetchStatus::Pending;
            a.fetchFailureReason = FetchFailureReason::None;
        }
    }
}

void ReadAndroid(Reader& r, const engine::Json& s, DeviceProfile::Android& a) {
    auto it = s.find("anrSeconds");
    if (it == s.end()) return;
    if (!r.Require(it->is_array(), "android.anrSeconds", "must be a list of seconds")) return;
    for (auto& v : *it) {
        // An entry that is not a number gives no value and fails the same check as a negative one.
        // Reading ends there, and the recorded error makes Parse reject the entire profile.
        auto seconds = engine::JsonNumber<float>(v);
        if (!r.Require(seconds && *seconds >= 0, "android.anrSeconds",
                       "must hold only seconds that are not negative"))
            return;
        a.anrSeconds.push_back(*seconds);
    }
}

// Remote values are texts; a JSON value that is not a string is kept as its JSON text, so a profile
// can write a remote JSON setting as an object.
void ReadRemoteConfig(const engine::Json& s, std::map<std::string, std::string>& values) {
    // The object {"TimeNoAds": 60} is stored as the text {"TimeNoAds":60}, and the number 5 as
    // "5", while a string goes in without its quotes.
    for (auto& [key, value] : s.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
}
}  // namespace

ProfileLoad DeviceProfile::Parse(std::string_view text, const std::string& origin) {
    auto document = engine::ParseJson(text);
    if (!document)
        return {std::nullopt, origin + ": not valid JSON (or nested deeper than " +
                                  std::to_string(engine::kJsonMaxDepth) + " levels)"};
    if (!document->is_object()) return {std::nullopt, origin + ": must be a JSON object"};

    DeviceProfile p;
    Reader r(origin);
    if (auto name = r.Text(*document, "name")) p.name = *name;
    ReadDevice(r, r.Section(*document, "device"), p.device);
    ReadAnalytics(r, r.Section(*document, "analytics"), p.analytics);
    auto& attribution = r.Section(*document, "attribution");
    r.Number(attribution, "attribution.startSeconds", p.attribution.startSeconds);
    r.Count(attribution, "attribution.startFailures", p.attribution.startFailures, -1);
    ReadAndroid(r, r.Section(*document, "android"), p.android);
    ReadRemoteConfig(r.Section(*document, "remoteConfig"), p.remoteConfig);
    // The single check for all the reads above; the half-filled profile is dropped if one of them
    // failed.
    if (!r.error().empty()) return {std::nullopt, r.error()};
    // Comes after the device section because it needs the country read there. An absent section is
    // passed as a null JSON value.
    auto problem =
        MobileAdsProfile::Read(document->value("mobileAds", engine::Json()), p.device.country, p.mobileAds);
    // Skipped after a mobileAds problem, so that the first message is the one reported.
    if (problem.empty())
        problem = LevelPlayProfile::Read(document->value("levelPlay", engine::Json()), p.levelPlay);
    if (!problem.empty()) return {std::nullopt, origin + ": " + problem};
    // Moved last: the sections read above are references into this document.
    p.document = std::move(*document);
    return {std::move(p), ""};
}

ProfileLoad DeviceProfile::Load(const std::string& path) {
    std::string why;
    // The size limit and the regular-file check apply before anything is parsed; `why` receives
    // the reason for a refusal.
    auto text = engine::Files::ReadRegularFile(path, kFileLimit, why);
    if (!text) return {std::nullopt, "cannot read the device profile: " + why};
    auto loaded = Parse(*text, path);
    // The document is asked, not the name field, because that field already holds a default. A
    // file offline-phone.json without a name gives "offline-phone".
    if (loaded.profile && !loaded.profile->document.contains("name"))
        loaded.profile->name = std::filesystem::path(path).stem().string();
    return loaded;
}

DeviceProfile DeviceProfile::Default() {
    auto loaded = Parse(detail::kDefaultProfileJson, "the default profile");
    if (loaded.profile) return std::move(*loaded.profile);
    // A default text that does not parse is logged and replaced by the member initialisers, so the
    // caller gets a usable profile either way.
    engine::Log::Error("[DeviceProfile.Default] " + loaded.error + "; using the built-in values");
    return DeviceProfile{};
}

}  // namespace sdk
