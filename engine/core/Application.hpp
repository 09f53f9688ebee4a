// What the platform tells the app and does for it: language, version, network, memory, screen,
// opening links and quitting. Headless runs and tests set these values; the SDL backend fills them
// in a window.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// The engine's language numbers, stored by the app under its "Language" key.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43
};
const char* SystemLanguageName(SystemLanguage language);
// From a name such as "Spanish"; Unknown when it is not one.
SystemLanguage SystemLanguageFromName(const std::string& name);
// From a locale such as "es_ES.UTF-8" or "pt-BR"; Unknown when not recognised.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Application {
  public:
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static std::string version();
    static std::string identifier();
    static std::string productName() { return "Tumblewick"; }
    static void SetVersion(std::string version, std::string identifier);
    static bool isHeadless();
    static void SetHeadless(bool headless);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static Event<> lowMemory;

    // http and https only; recorded, and handed to the desktop's opener outside headless runs.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Collects the opener processes that have ended, so none lingers as a zombie (each frame).
    static void ReapOpeners();
    static void Quit();
    static bool quitRequested();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static void Reset();
};

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static Rect safeArea();
    static float dpi();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Frames per second of the display's current mode.
    static int refreshRate();
    static void SetRefreshRate(int hz);
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

class SystemInfo {
  public:
    static std::string deviceModel();
    static int systemMemorySize();  // megabytes
    static void Set(std::string deviceModel, int memoryMegabytes);
};

// The device's accelerometer, in units of g (a phone lying still on a table reads (0, 0, -1)).
class DeviceMotion {
  public:
    static Vec3 acceleration();
    static void SetAcceleration(Vec3 acceleration);
};

}  // namespace engine
