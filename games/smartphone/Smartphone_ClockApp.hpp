// The clock app: the device's local time on a 12-hour clock, "h:mm" with the culture's separator.
#pragma once
#include <ctime>
#include <string>

#include "engine/ui/Text.hpp"
#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_ClockApp : public Smartphone_App {
  public:
    // Scene-set.
    engine::Handle<engine::Text> _clockText;

    // 13:05 → "1:05", 00:07 → "12:07", 12:00 → "12:00"; no AM or PM.
    static std::string FormatTime(const std::tm& time, const std::string& separator);

  protected:
    void OnStartOpen() override;
};

}  // namespace Tumblewick::Games::Smartphone
