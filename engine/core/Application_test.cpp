// The engine's language numbers and names: the store keeps the number and the text tables the name, so
// both must match the engine's table exactly, to its last entries.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/testing/Harness.hpp"

namespace engine {
namespace {

TEST(SystemLanguageTable, NumbersAndNamesMatch) {
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"Afrikaans", 0}, {"English", 10},    {"French", 14},  {"German", 15},  {"Indonesian", 20},
        {"Italian", 21},  {"Portuguese", 28}, {"Russian", 30}, {"Spanish", 34}, {"ChineseTraditional", 41},
        {"Hindi", 42},    {"Unknown", 43}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(SystemLanguageFromName(c.name)), c.number) << c.name;
        EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(c.number)), c.name);
    }
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(44)), "Unknown");
    EXPECT_STREQ(SystemLanguageName(static_cast<SystemLanguage>(-1)), "Unknown");
}

TEST(SystemLanguageTable, LocalesGiveTheirLanguage) {
    EXPECT_EQ(SystemLanguageFromLocale("es_ES.UTF-8"), SystemLanguage::Spanish);
    EXPECT_EQ(SystemLanguageFromLocale("pt-BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(SystemLanguageFromLocale("hi_IN"), SystemLanguage::Hindi);
    EXPECT_EQ(SystemLanguageFromLocale("C"), SystemLanguage::Unknown);
}

TEST(OpenURL, TheOpenerProcessIsReapedOnceItEnds) {
    test::Harness h;
    std::string bin = h.dataDir() + "/bin";
    std::filesystem::create_directory(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH");
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    Application::SetHeadless(false);
    EXPECT_TRUE(Application::OpenURL("https://example.com/a"));
    EXPECT_TRUE(Application::OpenURL("https://example.com/b"));
    Application::SetHeadless(true);
    setenv("PATH", oldPath.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    h.Step();  // a frame collects what has ended
    // No child is left to collect: without the reaping, waitpid would hand back an ended opener.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace engine
