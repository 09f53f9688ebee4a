#include "engine/core/Prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct PrefsTest : ::testing::Test {
    test::Harness h;
    std::string file() const { return Files::Join(h.dataDir(), "prefs.json"); }
};
}  // namespace

TEST_F(PrefsTest, KeepsKindsAndSurvivesReopening) {
    Prefs::SetInt("Audio", 0);
    Prefs::SetFloat("ftqjkn7Q5Xy9W4dy", 12.5f);
    Prefs::SetString("back", "MainMenu");
    EXPECT_TRUE(Prefs::HasKey("Audio"));
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("back", 3), 3);  // a string is not an int
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(file());
    EXPECT_EQ(Prefs::GetInt("Audio", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ftqjkn7Q5Xy9W4dy"), 12.5f);
    EXPECT_EQ(Prefs::GetString("back"), "MainMenu");
    Prefs::DeleteKey("Audio");
    EXPECT_FALSE(Prefs::HasKey("Audio"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    ASSERT_TRUE(Files::WriteText(file(), "{\"Audio\": {\"i\": 1"));
    Prefs::Open(file());
    EXPECT_FALSE(Prefs::HasKey("Audio"));
    EXPECT_TRUE(h.log.Contains("damaged"));
    EXPECT_TRUE(Files::Exists(file() + ".damaged"));
}

TEST_F(PrefsTest, AKillDuringSavesLosesNothingAnEarlierSaveWrote) {
    Prefs::SetInt("kept", 42);
    ASSERT_TRUE(Prefs::Save());
    pid_t child = fork();
    if (child == 0) {
        for (int i = 0;; ++i) {  // saves a growing store until killed
            Prefs::SetString("k" + std::to_string(i), std::string(4096, 'x'));
            Prefs::Save();
        }
    }
    usleep(200000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Prefs::Open(file());
    EXPECT_EQ(Prefs::GetInt("kept"), 42);
    EXPECT_FALSE(h.log.Contains("damaged"));
}
