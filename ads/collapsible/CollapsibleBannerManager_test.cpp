/*
 * Runs the banner policy against a scripted ads adapter and checks which kind of banner results
 * from sequences of new games, hides, resumes and waiting. The Policy fixture builds the scene,
 * records the visibility events and starts the policy; Kinds then turns a series of new games into
 * a short string. The last test adds the remote-configuration service and the setter, to follow
 * the numbers from the remote value into the policy.
 */
#include "ads/collapsible/CollapsibleBannerManager.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/collapsible/RemoteCollapsableBannerConfigurationSetter.hpp"
#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/Prefs.hpp"
#include "services/analytics/FirebaseManager.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdsScene;

namespace {
// The policy beside an ads service on a scripted adapter; every banner kind asked for is noted.
struct Policy {
    // Declared before `scene`, which is built on it: members are destroyed in reverse order, so
    // the harness outlives the scene.
    engine::test::Harness h;
    std::optional<AdsScene> scene;
    CollapsibleBannerManager* policy = nullptr;
    std::vector<bool> visibility;  // every visibility event

    // `storedGames`: the count an earlier run stored (none when negative).
    explicit Policy(const CollapsibleBannerConfiguration& config = {}, std::string_view profile = "{}",
                    int storedGames = -1) {
        // Stored before the component exists, because the policy reads the count once, in its
        // Start.
        if (storedGames >= 0) engine::Prefs::SetInt(CollapsibleBannerManager::CURRENT_GAME, storedGames);
        scene.emplace(h, nullptr, profile);
        policy = engine::GameObject::Create("Collapsible")->AddComponent<CollapsibleBannerManager>();
        policy->SetCollapsibleBannerCofiguration(config);
        policy->OnCollapsibleBannerChangedVisibility.Add([this](bool v) { visibility.push_back(v); });
        // This step lets Start load the stored count before StartInitialization compares it with
        // the starting game.
        h.Step();
        policy->StartInitialization();
    }
    // A banner asked for with a new game, collapsibles allowed; answers the kind the ads service got.
    BannerType NewGame(bool allowed = true) {
        policy->ShowBanner(allowed, true);
        return scene->ads->currentBanner();
    }
};

// Writes one letter per new game, 'C' for a collapsible and 'n' for any other result, so a whole
// schedule can be compared at once.
std::string Kinds(Policy& p, int games) {
    std::string kinds;
    for (int i = 0; i < games; ++i) kinds += p.NewGame() == BannerType::COLLAPSIBLE ? 'C' : 'n';
    return kinds;
}
}  // namespace

TEST(CollapsibleBannerManager, TheFirstCollapsibleComesWithTheStartingGameAndLaterOnesEveryFrequencyGames) {
    struct Case {
        int startingGame, frequency;
        const char* kinds;
    };
    // In the 2/3 case, game 1 is normal and game 2 reaches the starting game. The countdown is
    // then 2, so games 3 and 4 are normal, game 5 is collapsible and game 6 is normal again.
    for (auto c : {Case{2, 2, "nCnCnC"}, Case{1, 1, "CCCCCC"}, Case{3, 2, "nnCnCn"}, Case{2, 3, "nCnnCn"}}) {
        SCOPED_TRACE(std::to_string(c.startingGame) + "/" + std::to_string(c.frequency));
        CollapsibleBannerConfiguration config;
        config.StartingGame = c.startingGame;
        config.Frequency = c.frequency;
        Policy p(config);
        EXPECT_EQ(Kinds(p, 6), c.kinds);
        // The count is stored once, when it reaches the starting game.
        EXPECT_EQ(engine::Prefs::GetInt(CollapsibleBannerManager::CURRENT_GAME), c.startingGame);
    }
}

TEST(CollapsibleBannerManager, AStoredCountPutsTheNextRunStraightIntoTheCollapsibleStage) {
    // The stored 2 already meets the default starting game, so the countdown begins at Frequency -
    // 1 = 1 and the first new game is normal.
    Policy restart({}, "{}", 2);
    EXPECT_EQ(restart.policy->stage(), CollapsibleBannerManager::Stage::Collapsibles);
    EXPECT_EQ(restart.policy->gamesToCollapsible(), 1);
    EXPECT_EQ(Kinds(restart, 4), "nCnC");
    Policy early({}, "{}", 1);  // stored before the starting game: still counting
    EXPECT_EQ(early.policy->stage(), CollapsibleBannerManager::Stage::NoCollapsibles);
    // The first new game raises the count from 1 to 2 and gets the collapsible; the next one only
    // uses up the countdown.
    EXPECT_EQ(Kinds(early, 2), "Cn");
}

TEST(CollapsibleBannerManager, ARequestThatAllowsNoCollapsibleKeepsTheCountdownInTheCollapsibleStage) {
    Policy p;
    EXPECT_EQ(Kinds(p, 2), "nC");
    EXPECT_EQ(p.NewGame(false), BannerType::NORMAL);
    EXPECT_EQ(p.NewGame(false), BannerType::NORMAL);
    // Still the 1 set by the collapsible, so the two allowed games that follow give one normal
    // banner and then a collapsible.
    EXPECT_EQ(p.policy->gamesToCollapsible(), 1);
    EXPECT_EQ(Kinds(p, 2), "nC");
}

TEST(CollapsibleBannerManager, ACollapsibleIsReplacedByANormalBannerAfterItsVisibleTime) {
    Policy p;
    Kinds(p, 2);
    EXPECT_EQ(p.visibility, std::vector<bool>{true});
    // At 29.5 seconds the timer has counted 29 of the 30; the next step takes it past the limit.
    p.h.StepSeconds(29.5f);
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::COLLAPSIBLE);
    p.h.StepSeconds(1);
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::NORMAL);
    EXPECT_FALSE(p.policy->isCollapsibleBannerEnabled());
    EXPECT_EQ(p.visibility, (std::vector<bool>{true, false}));
    p.h.StepSeconds(60);
    // The normal replacement runs no timer, so another minute brings no further event.
    EXPECT_EQ(p.visibility.size(), 2u);
}

TEST(CollapsibleBannerManager, HiddenTimeDoesNotCountAndRepeatedResumesKeepOneClock) {
    Policy p;
    Kinds(p, 2);
    p.h.StepSeconds(20);
    p.policy->HideBanner();
    EXPECT_FALSE(p.policy->isCollapsibleBannerVisible());
    p.h.StepSeconds(100);          // hidden
    // Were each resume to leave the earlier timer running, these rounds would add 2, 4, 6 and 8
    // seconds to the first 20 and pass the limit of 30 in the third round.
    for (int i = 0; i < 4; ++i) {  // shown again several times, not with a new game
        p.policy->ShowBanner(true, false);
        p.h.StepSeconds(2);
    }
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::COLLAPSIBLE);  // 28 visible seconds
    p.h.StepSeconds(1.5f);
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::COLLAPSIBLE);
    p.h.StepSeconds(1);
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::NORMAL);
    // One event for the start, one for the hide, four for the resumes and one for the end.
    EXPECT_EQ(p.visibility, (std::vector<bool>{true, false, true, true, true, true, false}));
}

TEST(CollapsibleBannerManager, ANewCollapsibleStartsItsVisibleTimeAfresh) {
    CollapsibleBannerConfiguration config;
    config.StartingGame = 1;
    config.Frequency = 1;
    Policy p(config);
    p.NewGame();
    p.h.StepSeconds(20);
    p.NewGame();  // the next game's collapsible: its own 30 s
    p.h.StepSeconds(25);
    // 45 seconds after the first collapsible but only 25 into the second: the new start has set
    // the elapsed time back to 0.
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::COLLAPSIBLE);
    p.h.StepSeconds(6);
    EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::NORMAL);
}

TEST(CollapsibleBannerManager, WithThePolicyOffBannersPassStraightThroughAndNoCollapsibleStateChanges) {
    // The policy is off in both rounds, once through its configuration and once through the debug
    // switch, which turns Enabled from 1 to 0 at the first request.
    for (bool forced : {false, true}) {
        CollapsibleBannerConfiguration config;
        config.Enabled = forced ? 1 : 0;
        Policy p(config);
        p.policy->DEBUG_forceCollapsibleAlways = forced;
        EXPECT_EQ(p.NewGame(true), BannerType::COLLAPSIBLE);
        EXPECT_EQ(p.NewGame(false), BannerType::NORMAL);
        p.policy->HideBanner();
        p.policy->DestroyBanner();
        EXPECT_EQ(p.scene->ads->currentBanner(), BannerType::NONE);
        EXPECT_TRUE(p.visibility.empty());
        // Requests that pass straight through are not counted as games.
        EXPECT_EQ(p.policy->currentGame(), 0);
    }
}

TEST(CollapsibleBannerManager, TraceLinesAppearOnlyWhenAskedFor) {
    Policy quiet;
    Kinds(quiet, 2);
    EXPECT_FALSE(quiet.h.log.Contains("Collapsible Manager ->"));
    Policy loud;
    loud.policy->_printLog = true;
    // The fixture has already initialized the policy with tracing off, so initialization runs
    // again to print the configuration.
    loud.policy->StartInitialization();
    EXPECT_TRUE(loud.h.log.Contains("Collapsible manager:\nstartingGame: 2\nfrequency: 2\nmaxTime: 30"));
    Kinds(loud, 2);
    EXPECT_TRUE(loud.h.log.Contains("Collapsible Manager -> _currentGame: 2"));
    EXPECT_TRUE(loud.h.log.Contains("Collapsible Manager -> Show collapsible"));
}

TEST(RemoteCollapsableBannerConfigurationSetter,
     TheRemoteSettingsReachThePolicyOnceRemoteConfigurationHasPassed) {
    struct Case {
        const char* value;  // the remote value as the profile holds it (absent when empty)
        CollapsibleBannerConfiguration expected;
        bool warned;
    };
    // The first two cases cover negatives: Frequency -3 becomes 1, while a Frequency left out
    // keeps its default of 2. The last two, unreadable and absent, give the full defaults and the
    // warning.
    const Case cases[] = {
        {R"({"Enabled": 1, "StartingGame": 4, "Frequency": -3, "MaxSecondsInGame": 10})",
         {1, 4, 1, 10},
         false},
        {R"({"StartingGame": -1, "MaxSecondsInGame": -5})", {1, 1, 2, 30}, false},
        {R"("not json")", {}, true},
        {"", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string remote =
            *c.value ? std::string(R"(, "remoteConfig": {"CollapsibleSettings": )") + c.value + "}" : "";
        // The fetch takes a second, which leaves time to see that nothing reaches the policy
        // early.
        Policy p({}, R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 1})" + remote + "}");
        CollapsibleBannerConfiguration odd;
        // 99 is none of the expected values, so it shows whether the setter has replaced the
        // configuration yet.
        odd.StartingGame = 99;
        p.policy->SetCollapsibleBannerCofiguration(odd);
        auto* firebase = engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
        engine::GameObject::Create("Setter")
            ->AddComponent<Monetization::RemoteCollapsableBannerConfigurationSetter>();
        p.h.Step(2);
        EXPECT_EQ(p.policy->configuration().StartingGame, 99);  // remote configuration has not passed yet
        ASSERT_TRUE(p.h.StepUntil([&] { return firebase->IsInitialized(); }, 5));
        p.h.Step();
        const auto& got = p.policy->configuration();
        EXPECT_EQ(got.Enabled, c.expected.Enabled);
        EXPECT_EQ(got.StartingGame, c.expected.StartingGame);
        EXPECT_EQ(got.Frequency, c.expected.Frequency);
        EXPECT_EQ(got.MaxSecondsInGame, c.expected.MaxSecondsInGame);
        EXPECT_EQ(
            p.h.log.Contains("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key "
                             "'CollapsibleSettings'"),
            c.warned);
    }
}
