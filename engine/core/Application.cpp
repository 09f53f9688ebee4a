/*
 * Keeps what the app knows about its platform in one process-wide record and answers static
 * getters from it, with plain setters for whoever feeds the values in. Most calls only read or
 * write that record; the language helpers convert between numbers, names and locale strings
 * without touching it. Opening a link is the exception: it checks the address, records it and,
 * outside headless runs, starts a child process. That child's pid stays in the record until a
 * later reaping pass collects it, so reaping has to be called regularly. Resetting puts the whole
 * record back to its defaults.
 */
#include "engine/core/Application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"

// POSIX leaves this declaration to the program. OpenURL passes it on so that the opener inherits
// this process's environment.
extern char** environ;

namespace engine {

Event<> Application::lowMemory;

namespace {
struct AppState {
    SystemLanguage language = SystemLanguage::English;
    std::string version = "0.1.0", identifier = "com.tumblewick.app";
    bool headless = true;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    std::vector<std::string> opened;
    std::vector<pid_t> openers;  // opener processes not yet reaped
    bool quit = false;
    int fps = 60;
    int width = 1280, height = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int refreshRate = 60;
    int sleepTimeout = -2;
    bool multiTouch = true;
    std::string model = "Desktop";
    int memory = 4096;
    Vec3 acceleration{0, 0, -1};
};
// The state is built on the first call, so a setter used during another file's static
// initialisation still finds it constructed.
AppState& A() {
    static AppState state;
    return state;
}
// Indexed by the enum's number, so the order must follow SystemLanguage exactly: "Spanish" sits at
// index 34 because Spanish = 34. The length is deduced from the list, so the compiler won't report
// a missing name; every later name would shift and the lookup of Unknown would read past the end.
constexpr const char* kNames[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Hindi",
                                  "Unknown"};
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    int i = static_cast<int>(language);
    // A number cast from stored data may lie outside the enum, so both ends are checked before
    // indexing: -1 and 44 give "Unknown", while 42 gives "Hindi".
    return i >= 0 && i <= static_cast<int>(SystemLanguage::Unknown) ? kNames[i] : "Unknown";
}

// The match is exact and case-sensitive, so "Spanish" gives 34 but "spanish" falls through to
// Unknown.
SystemLanguage SystemLanguageFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i)
        if (name == kNames[i]) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"en", SystemLanguage::English},    {"es", SystemLanguage::Spanish},
        {"fr", SystemLanguage::French},     {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"de", SystemLanguage::German},
        {"ru", SystemLanguage::Russian},    {"id", SystemLanguage::Indonesian},
        {"nl", SystemLanguage::Dutch},      {"pl", SystemLanguage::Polish},
        {"tr", SystemLanguage::Turkish},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"zh", SystemLanguage::Chinese},
        {"ar", SystemLanguage::Arabic},     {"uk", SystemLanguage::Ukrainian},
        {"sv", SystemLanguage::Swedish},    {"ca", SystemLanguage::Catalan},
        {"hi", SystemLanguage::Hindi}};
    std::string code;
    // Takes the leading letters only, in lower case, and stops at the first other character:
    // "pt-BR" becomes "pt" and "es_ES.UTF-8" becomes "es". The region is dropped, so "zh_TW" gives
    // plain Chinese.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The whole code must match, not a prefix: "C" becomes "c", equals no entry and ends as
    // Unknown, as does an empty locale.
    for (auto& [k, v] : codes)
        if (code == k) return v;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    return A().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    A().language = language;
}
std::string Application::version() {
    return A().version;
}
std::string Application::identifier() {
    return A().identifier;
}
void Application::SetVersion(std::string version, std::string identifier) {
    A().version = std::move(version);
    A().identifier = std::move(identifier);
}
bool Application::isHeadless() {
    return A().headless;
}
void Application::SetHeadless(bool headless) {
    A().headless = headless;
}
NetworkReachability Application::internetReachability() {
    return A().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    A().reachability = r;
}

bool Application::OpenURL(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // Refuses control characters, such as a newline, anywhere in the url. The unsigned char
    // parameter matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and count
    // as below 0x20.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!web || !clean) {
        Log::Warning("[Application.OpenURL] Refused a link that is not http or https: " + url);
        return false;
    }
    // Recorded before the headless check and the spawn, so openedUrls also holds links that no
    // process was started for.
    A().opened.push_back(url);
    Log::Info("[Application.OpenURL] " + url);
    if (A().headless) return true;
    // An argument vector, never a shell: the address cannot become a command.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    ReapOpeners();
    pid_t pid;
    // posix_spawnp searches PATH and returns an error number rather than setting errno. Zero means
    // that the process was started, not that the link was shown.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Warning("[Application.OpenURL] xdg-open is not available");
        return false;
    }
    A().openers.push_back(pid);
    return true;
}

void Application::ReapOpeners() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so that pid is kept. The pid
    // itself (just collected) or -1 (nothing to wait for) removes the entry. Waiting on listed
    // pids alone leaves other children of the process untouched.
    std::erase_if(A().openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

const std::vector<std::string>& Application::openedUrls() {
    return A().opened;
}
// Only raises a flag, which stays up until Reset; the caller's loop has to poll quitRequested and
// stop by itself.
void Application::Quit() {
    A().quit = true;
}
bool Application::quitRequested() {
    return A().quit;
}
int Application::targetFrameRate() {
    return A().fps;
}
void Application::SetTargetFrameRate(int fps) {
    A().fps = fps;
}

// The event lives outside AppState, so assigning a fresh state would leave its listeners attached;
// it is cleared separately.
void Application::Reset() {
    lowMemory.Clear();
    A() = AppState{};
}

int Screen::width() {
    return A().width;
}
int Screen::height() {
    return A().height;
}
// Each side is kept at 1 or more, so SetSize(0, -5) stores 1 by 1 and an aspect ratio never
// divides by zero.
void Screen::SetSize(int width, int height) {
    A().width = std::max(1, width);
    A().height = std::max(1, height);
}
// Covers the full screen from the origin, with no margins taken off, and follows every SetSize.
Rect Screen::safeArea() {
    return {0, 0, static_cast<float>(A().width), static_cast<float>(A().height)};
}
float Screen::dpi() {
    return 160;
}
ScreenOrientation Screen::orientation() {
    return A().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    A().orientation = o;
}
int Screen::refreshRate() {
    return A().refreshRate;
}
// Held at 1 or more, so a frame time computed as 1 / hz stays finite; SetTargetFrameRate stores
// its value as given.
void Screen::SetRefreshRate(int hz) {
    A().refreshRate = std::max(1, hz);
}
int Screen::sleepTimeout() {
    return A().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    A().sleepTimeout = timeout;
}
bool Screen::multiTouchEnabled() {
    return A().multiTouch;
}
void Screen::SetMultiTouchEnabled(bool enabled) {
    A().multiTouch = enabled;
}

std::string SystemInfo::deviceModel() {
    return A().model;
}
int SystemInfo::systemMemorySize() {
    return A().memory;
}
void SystemInfo::Set(std::string deviceModel, int memoryMegabytes) {
    A().model = std::move(deviceModel);
    A().memory = memoryMegabytes;
}

Vec3 DeviceMotion::acceleration() {
    return A().acceleration;
}
void DeviceMotion::SetAcceleration(Vec3 acceleration) {
    A().acceleration = acceleration;
}

}  // namespace engine
