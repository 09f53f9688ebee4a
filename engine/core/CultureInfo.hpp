// The device's culture: its name ("en-US", "es-ES") and the number format that goes with it, which
// texts written with the device's number format (analytics times, for one) follow. The platform sets it
// from the system locale; tests set it directly.
#pragma once
#include <string>

namespace engine {

class CultureInfo {
  public:
    // "en-US" until the platform sets it.
    static const std::string& currentName();
    // A culture name ("pt-BR") or a POSIX locale ("pt_BR.UTF-8"); an empty or "C" locale is "en-US".
    static void SetCurrent(const std::string& nameOrLocale);
    // The culture name of a POSIX locale: "de_DE.UTF-8@euro" gives "de-DE".
    static std::string FromLocale(const std::string& locale);
    // "." or "," as the current culture writes the decimal point.
    static const std::string& numberDecimalSeparator();
    // What the current culture writes between hours and minutes: "." in Danish and Finnish, ":" elsewhere.
    static const std::string& timeSeparator();
    static void Reset();
};

}  // namespace engine
