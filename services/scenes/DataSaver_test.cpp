/*
 * Checks which app events write Prefs to disk, by looking for marker keys in the stored file, and
 * which only raise the save notice.
 */
#include "services/scenes/DataSaver.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"
#include "services/testing/SceneRig.hpp"

using namespace Quenzibo;

namespace {
// A file that does not exist yet reads as empty text, so a search in it simply finds nothing.
std::string Stored() {
    return engine::Files::ReadText(engine::Prefs::path()).value_or("");
}
}  // namespace

TEST(DataSaverTest, TheStoreReachesTheDiskOnPauseAndOnQuitButNotOnResume) {
    engine::test::Harness h;
    Quenzibo::test::SceneRig rig;
    int notices = 0;
    rig.Start({"Start", "LoadingScene", "A"},
              [](auto& r) { r.services->template AddComponent<DataSaver>(); });
    auto counting = DataSaver::OnSaveData.Add([&] { ++notices; });
    h.Step();

    engine::Prefs::SetInt("pause", 1);
    engine::Engine::SetPaused(true);
    EXPECT_NE(Stored().find("pause"), std::string::npos);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(h.log.Contains("[DataSaver] The app paused: data saved"));

    // Set before the resume, so a write at that moment would have taken the key along.
    engine::Prefs::SetInt("resume", 1);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(Stored().find("resume"), std::string::npos);
    EXPECT_EQ(notices, 1);

    rig.loader->LoadScene("A");
    EXPECT_EQ(notices, 2) << "a scene change raises the notice";
    EXPECT_EQ(Stored().find("resume"), std::string::npos) << "without writing to disk";

    engine::World::Get().BroadcastQuit();
    EXPECT_NE(Stored().find("resume"), std::string::npos);
    EXPECT_TRUE(h.log.Contains("[DataSaver] The app quits: data saved"));
    // The event is static and the handler refers to a local counter, so it must go before the test
    // returns.
    DataSaver::OnSaveData.Remove(counting);
}
