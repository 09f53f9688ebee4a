// The app-wide service objects: one readable list of the templates that every scene's instancer
// copies once per run (the first scene opened creates them; they survive every later scene load).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Application.hpp"

namespace Tumblewick::App {

// Registers every template of the list with engine::Resources (once, at start-up).
void RegisterAppTemplates();
// The list's template names, in the order the instancer copies them.
const std::vector<std::string>& AppTemplateNames();
// The languages the app speaks, in the order the settings list them.
const std::vector<engine::SystemLanguage>& AppLanguages();
// Puts the instancer of the app-wide services into the scene being built (every scene has one).
void AddAppServicesInstancer();

}  // namespace Tumblewick::App
