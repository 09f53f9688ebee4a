/*
 * Each event method builds a list of named text parameters and passes it to Send, which forwards
 * it to the event hub or logs a warning. Times go through FormatSeconds first, which rounds on
 * decimal digits with integer arithmetic and swaps in the culture's separator last.
 */
#include "shell/catalog/EventsLauncher.hpp"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/CultureInfo.hpp"
#include "engine/core/Log.hpp"
#include "services/analytics/EventManager.hpp"

namespace Tumblewick {
namespace {
using Quenzibo::EventManager;

void Send(const std::string& name, const std::vector<EventManager::Parameter>& parameters) {
    // Without a hub the event is dropped, not kept for later.
    if (EventManager* hub = EventManager::Instance())
        hub->Send(name, parameters);
    else
        engine::Log::Warning("[EventsLauncher.Send] no EventManager: '" + name + "' was not sent");
}
}  // namespace

std::string EventsLauncher::FormatSeconds(float seconds) {
    // Large enough for the widest float at "%.2f": a sign, 39 digits, the point and two decimals.
    char buffer[64];
    // Infinity and NaN have no digits to parse, and the bound keeps the scaled integer below far
    // within 64 bits.
    if (!std::isfinite(seconds) || std::abs(seconds) >= 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    } else {
        // The seven significant digits a single-precision number is written with, as an integer and a
        // power of ten, rounded to hundredths on those decimal digits (1.005 gives 1.01, not 1.00).
        std::snprintf(buffer, sizeof buffer, "%.6e", std::abs(static_cast<double>(seconds)));
        // 12.345 is written "1.234500e+01": digits become 1234500 and shift 1 - 4 = -3. Dividing
        // by 1000 gives 1234 with remainder 500, exactly half, so it rounds up to 1235 and prints
        // "12.35".
        std::int64_t digits = 0;
        for (const char* c = buffer; *c != 'e'; ++c)
            if (*c != '.') digits = digits * 10 + (*c - '0');
        int shift = std::atoi(std::strchr(buffer, 'e') + 1) - 4;  // value = digits × 10^shift hundredths
        std::int64_t hundredths = digits;
        for (int i = 0; i < shift; ++i) hundredths *= 10;
        if (shift < 0) {
            std::int64_t divisor = 1;
            // 10^18 is the largest power of ten that fits; seven digits divided by it already
            // round to zero.
            for (int i = 0; i < -shift && i < 18; ++i) divisor *= 10;
            hundredths = digits / divisor + (digits % divisor * 2 >= divisor ? 1 : 0);
        }
        // The sign was taken off before the digits were read and returns only for a nonzero
        // result: -0.004 gives "0.00".
        std::snprintf(buffer, sizeof buffer, "%s%" PRId64 ".%02d", seconds < 0 && hundredths > 0 ? "-" : "",
                      hundredths / 100, static_cast<int>(hundredths % 100));
    }
    std::string text = buffer;
    // "inf" and "nan" have no point and stay as they are.
    if (auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, engine::CultureInfo::numberDecimalSeparator());
    return text;
}

void EventsLauncher::button_tap(const std::string& button_name, const std::string& button_screen_name) {
    Send("button_tap", {{"button_name", button_name}, {"button_screen_name", button_screen_name}});
}

void EventsLauncher::start_game(const std::string& game_name) {
    Send("start_game", {{"game_name", game_name}});
}

void EventsLauncher::end_round(const std::string& game_name, float round_duration) {
    Send("end_round", {{"game_name", game_name}, {"time_played", FormatSeconds(round_duration)}});
}

void EventsLauncher::finish_game(const std::string& game_name, const std::string& next_scene_name,
                                 float time_played) {
    Send("finish_game", {{"game_name", game_name},
                         {"next_scene_name", next_scene_name},
                         {"time_played", FormatSeconds(time_played)}});
}

}  // namespace Tumblewick
