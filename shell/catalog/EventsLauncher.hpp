// The app's own analytics events, built in one place: each operation turns its arguments into text
// parameters (times in seconds as "0.00" in the device's number format) and hands them to the event hub.
#pragma once
#include <string>

#include "services/init/Singleton.hpp"

namespace Tumblewick {

class EventsLauncher : public Singleton<EventsLauncher> {
  public:
    void button_tap(const std::string& button_name, const std::string& button_screen_name);
    void start_game(const std::string& game_name);
    void end_round(const std::string& game_name, float round_duration);
    void finish_game(const std::string& game_name, const std::string& next_scene_name, float time_played);

    // Seconds with two decimals, rounded half away from zero from the single-precision digits, with the
    // current culture's decimal separator: 12.345 gives "12.35" ("12,35" on a comma-decimal device).
    static std::string FormatSeconds(float seconds);
};

}  // namespace Tumblewick
