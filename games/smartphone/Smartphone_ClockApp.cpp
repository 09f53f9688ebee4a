#include "games/smartphone/Smartphone_ClockApp.hpp"

#include "engine/core/CultureInfo.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::Games::Smartphone {

std::string Smartphone_ClockApp::FormatTime(const std::tm& time, const std::string& separator) {
    int hour = time.tm_hour % 12;
    if (hour == 0) hour = 12;
    std::string minutes = std::to_string(time.tm_min);
    if (minutes.size() < 2) minutes.insert(0, "0");
    return std::to_string(hour) + separator + minutes;
}

void Smartphone_ClockApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    if (_clockText)
        _clockText->text = FormatTime(engine::Time::LocalNow(), engine::CultureInfo::timeSeparator());
}

}  // namespace Tumblewick::Games::Smartphone
