// A stand-in for the main menu until the real one is built: the ten games' pictures on a soft
// background, so the start-up has somewhere friendly to arrive.
#pragma once

namespace Tumblewick::Menu {

inline constexpr const char* kMainMenuSceneName = "MainMenu";

void BuildPlaceholderMenuScene();

}  // namespace Tumblewick::Menu
