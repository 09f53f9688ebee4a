// The main menu scene: a soft sky, the big snapping panels of the games (only games that are in the
// build open; the others are shown dimmed), the grown-ups' settings and parents' buttons behind the
// parental gate, the version in a corner, and the menu's director with its particles, song player and
// exit popup.
#pragma once

namespace Tumblewick::Menu {

inline constexpr const char* kMainMenuSceneName = "MainMenu";

void BuildMainMenuScene();

}  // namespace Tumblewick::Menu
