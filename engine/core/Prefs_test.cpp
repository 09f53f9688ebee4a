/*
 * Checks the store against real files in the harness's data folder. Tests typically put raw text
 * or saved values at file(), call Open, then look at the getters, the captured log and what is
 * left on disk. Cases about permissions or sudden death run part of their work in a forked child,
 * whose memory is a copy: its store and log changes stay there, and only its exit status and the
 * disk reach the parent.
 */
#include "engine/core/Prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <functional>

#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct PrefsTest : ::testing::Test {
    test::Harness h;
    std::string file() const { return Files::Join(h.dataDir(), "prefs.json"); }
    int DamagedCount() const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(h.dataDir()))
            n += e.path().filename().string().starts_with("prefs.json.damaged");
        return n;
    }
};

// Runs `check` in a child process without the rights of root (tests may run as root, who reads and
// writes anything), so file permissions apply; answers whether `check` held there.
bool HoldsWithoutRoot(const std::function<bool()>& check) {
    // The check runs on the child's copy of the harness and the store, so log lines it looks for
    // must be tested inside the check itself.
    pid_t child = fork();
    if (child == 0) {
        // If the rights cannot be dropped, status 3 makes the answer false instead of letting the
        // check run as root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        // _exit ends the child without running destructors or exit handlers, so its copy of the
        // fixture does not tear down what the parent still uses.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as false too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST_F(PrefsTest, KeepsKindsAndSurvivesReopening) {
    Prefs::SetInt("Audio", 0);
    Prefs::SetFloat("ftqjkn7Q5Xy9W4dy", 12.5f);
    Prefs::SetString("back", "MainMenu");
    EXPECT_TRUE(Prefs::HasKey("Audio"));
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("back", 3), 3);  // a string is not an int
    ASSERT_TRUE(Prefs::Save());
    // Replaces the values in memory, so the checks below see what was written to disk.
    Prefs::Open(file());
    EXPECT_EQ(Prefs::GetInt("Audio", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ftqjkn7Q5Xy9W4dy"), 12.5f);
    EXPECT_EQ(Prefs::GetString("back"), "MainMenu");
    Prefs::DeleteKey("Audio");
    EXPECT_FALSE(Prefs::HasKey("Audio"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // The text stops before its closing braces, so it does not parse.
    ASSERT_TRUE(Files::WriteText(file(), "{\"Audio\": {\"i\": 1"));
    Prefs::Open(file());
    EXPECT_FALSE(Prefs::HasKey("Audio"));
    EXPECT_TRUE(h.log.Contains("damaged"));
    EXPECT_EQ(DamagedCount(), 1);
}

TEST_F(PrefsTest, EachDamagedStoreIsKeptAsideUpToAFew) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Files::WriteText(file(), "{\"run\": " + std::to_string(i)));
        Prefs::Open(file());
        // The count runs 1, 2, 3, 3, 3. Rounds that fall within one second get distinct names
        // through the numbered suffix.
        EXPECT_EQ(DamagedCount(), std::min(i + 1, 3));
    }
    EXPECT_EQ(h.log.Count("moved to"), 5);
}

TEST_F(PrefsTest, NestingDeeperThanTheLimitIsDamagedDataNotACrash) {
    const int depth = 100000;
    std::string deep = "{\"Audio\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    ASSERT_TRUE(Files::WriteText(file(), deep));
    Prefs::Open(file());
    EXPECT_TRUE(h.log.Contains("damaged"));
    EXPECT_FALSE(Prefs::HasKey("Audio"));
    // Moving the file aside succeeded, so the store stays writable and a new file can take its
    // place.
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, NumbersOutsideTheirKindAreHeldToItsRange) {
    Prefs::SetFloat("huge", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(file());
    // The fallback of -1 differs from both expected values, so a lost entry would show.
    EXPECT_EQ(Prefs::GetFloat("huge", -1), FLT_MAX);  // not null, not lost
    EXPECT_EQ(Prefs::GetFloat("nan", -1), 0);
    // Written by hand to bypass the setters, so the limits are applied on reading: 3000000000 is
    // above INT_MAX (2147483647) and comes back as INT_MAX.
    ASSERT_TRUE(Files::WriteText(
        file(),
        R"({"i": {"i": 3000000000}, "n": {"i": -3000000000}, "f": {"f": 1e300}, "g": {"f": -1e300}})"));
    Prefs::Open(file());
    EXPECT_EQ(Prefs::GetInt("i"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("n"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("f"), FLT_MAX);
    EXPECT_EQ(Prefs::GetFloat("g"), -FLT_MAX);
}

TEST_F(PrefsTest, AStoreThatCannotBeReadIsNeverSavedOver) {
    const std::string kept = R"({"Language": {"i": 10}})";
    ASSERT_TRUE(Files::WriteText(file(), kept));
    ASSERT_EQ(chmod(h.dataDir().c_str(), 0755), 0);  // only the file itself is closed
    // Mode 0 does not stop root, hence the child without those rights below.
    ASSERT_EQ(chmod(file().c_str(), 0), 0);
    EXPECT_TRUE(HoldsWithoutRoot([&] {
        Prefs::Open(file());
        Prefs::SetInt("Language", 1);
        return !Prefs::Save() && h.log.Contains("cannot be read") && h.log.Contains("does not save over it");
    }));
    chmod(file().c_str(), 0644);
    EXPECT_EQ(Files::ReadText(file()).value_or(""), kept);

    // A folder in the store's place is no store either, and stays.
    std::filesystem::remove(file());
    // The path exists but is not a regular file, so Open turns saving off and leaves the folder
    // alone.
    std::filesystem::create_directory(file());
    Prefs::Open(file());
    EXPECT_TRUE(h.log.Contains("is not a regular file"));
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(PrefsTest, AReadOnlyFolderWarnsAndKeepsTheDamagedFileWhereItIs) {
    ASSERT_TRUE(Files::WriteText(file(), "{\"Audio\""));
    // The folder can still be listed and its file read, but no entry can be added, renamed or
    // removed, so parsing fails first and then the move aside.
    ASSERT_EQ(chmod(h.dataDir().c_str(), 0555), 0);
    EXPECT_TRUE(HoldsWithoutRoot([&] {
        Prefs::Open(file());
        bool saved = Prefs::Save();
        bool reported = h.log.Contains("could not be moved aside") && !h.log.Contains("moved to");
        return !saved && reported && Files::Exists(file());
    }));
    EXPECT_TRUE(HoldsWithoutRoot([&] {
        // With no file there, the store stays writable, so Save really tries to write and logs a
        // warning; in the case above it returns false without trying.
        Prefs::Open(Files::Join(h.dataDir(), "other.json"));  // missing: an empty store
        Prefs::SetInt("Audio", 0);
        bool saved = Prefs::Save();
        for (auto& e : h.log.Lines())
            if (e.message.find("could not be written") != std::string::npos)
                return !saved && e.level == LogLevel::Warning;
        return false;
    }));
    chmod(h.dataDir().c_str(), 0755);
}

TEST_F(PrefsTest, AKillDuringSavesLosesNothingAnEarlierSaveWrote) {
    Prefs::SetInt("kept", 42);
    ASSERT_TRUE(Prefs::Save());
    pid_t child = fork();
    if (child == 0) {
        // The loop has no exit, so the child never runs on into the parent's code below.
        for (int i = 0;; ++i) {  // saves a growing store until killed
            Prefs::SetString("k" + std::to_string(i), std::string(4096, 'x'));
            Prefs::Save();
        }
    }
    usleep(200000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The parent still holds 42 in memory; only reopening shows what the disk has after the kill.
    Prefs::Open(file());
    EXPECT_EQ(Prefs::GetInt("kept"), 42);
    EXPECT_FALSE(h.log.Contains("damaged"));
}
