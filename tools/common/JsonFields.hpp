// Field access for the content descriptions in assets/: a missing field takes its default, and a field
// of the wrong type or a misspelt field name is reported with the place it was found in.
#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace content {

using Json = nlohmann::json;

// Parsed file, or empty with the parse error logged.
std::optional<Json> LoadJsonFile(const std::string& path);

double NumberField(const Json& object, const char* key, double fallback, const std::string& where);
std::string TextField(const Json& object, const char* key, const std::string& fallback,
                      const std::string& where);
bool FlagField(const Json& object, const char* key, bool fallback, const std::string& where);

// Warns about keys outside `known`, which are most often typing mistakes that would go unnoticed.
void WarnUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                     const std::string& where);

// File names come from these: letters, digits and underscores only.
bool IsPlainName(std::string_view name);

}  // namespace content
