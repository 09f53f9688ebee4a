// Gathers one kind of content file from every folder that has one (the app-wide assets/ and each game's
// content/) into the single file the app and the generators read. A key defined in two files is an
// error that names both, so two games cannot quietly take each other's picture, voice or sound.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace content {

// JSON objects of name → entry (sprites, voice table, audio library). With `bySection`, each top-level
// member is gathered on its own: an object of name → entry (a sound book's "scores") or a list, whose
// items are joined (its "noteSets").
std::optional<std::string> GatherJson(const std::vector<std::string>& files, bool bySection);

// Text tables: every file has the same header line; the first field of each row is its code.
std::optional<std::string> GatherCsv(const std::vector<std::string>& files);

}  // namespace content
