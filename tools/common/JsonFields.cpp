// Typed, forgiving reads of JSON fields with reports that name the file's place.
#include "tools/common/JsonFields.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

// Shared by the three typed readers below. Each passes its own type test as accept, which has to
// hold before get<T>() converts the value, since the library throws on a mismatch.
template <typename T, typename Accept>
T Field(const Json& object, const char* key, T fallback, const std::string& where, const char* typeName,
        Accept accept) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    // A field that is present but null arrives here as well, and is reported as a wrong type
    // rather than treated as missing.
    if (!accept(*it)) {
        ToolLog::Error("[JsonFields.Field] " + where + ": '" + key + "' should be " + typeName);
        return fallback;
    }
    return it->template get<T>();
}

}  // namespace

std::optional<Json> LoadJsonFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        ToolLog::Error("[JsonFields.LoadJsonFile] cannot open " + path);
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad input, an empty file included, yields a
    // discarded value, which is tested next.
    Json parsed = Json::parse(file, nullptr, false);
    if (parsed.is_discarded()) {
        ToolLog::Error("[JsonFields.LoadJsonFile] " + path + " is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

double NumberField(const Json& object, const char* key, double fallback, const std::string& where) {
    // Whole numbers pass too and are converted, so 96 is read as 96.0.
    return Field<double>(object, key, fallback, where, "a number",
                         [](const Json& v) { return v.is_number(); });
}

std::string TextField(const Json& object, const char* key, const std::string& fallback,
                      const std::string& where) {
    return Field<std::string>(object, key, fallback, where, "a string",
                              [](const Json& v) { return v.is_string(); });
}

bool FlagField(const Json& object, const char* key, bool fallback, const std::string& where) {
    // Only true and false count; 0 and 1 are reported as wrong.
    return Field<bool>(object, key, fallback, where, "true or false",
                       [](const Json& v) { return v.is_boolean(); });
}

void WarnUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                     const std::string& where) {
    // Anything but an object has no field names to check, so it passes without a warning.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            ToolLog::Warning("[JsonFields.WarnUnknownKeys] " + where + ": unknown field '" + key +
                             "' is ignored");
        }
    }
}

bool IsPlainName(std::string_view name) {
    // all_of is true for an empty range, so the empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which bytes above 127 become where char is
        // signed; hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace content
