/*
 * Runs a test game inside a simulated app with transitions, popups, ads, audio and events, and
 * checks the shared flow from entering a game scene to leaving it. Start builds the rig and stores
 * the game's settings, GoTo or a transition brings up the scene, and the harness then moves time
 * forward. Results are read from the rig's journal, from the recorded analytics events and from
 * the game's own state. The journal keeps the order of calls, which the end-of-round test compares
 * as a whole.
 */
#include "shell/game/TumblewickBaseGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Time.hpp"
#include "services/popups/Popup.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/game/CelebrationManager.hpp"
#include "shell/testing/GameSceneRig.hpp"

using engine::Time;
using Quenzibo::Popup;
using namespace Tumblewick;
using Tumblewick::test::GameSceneRig;
using Tumblewick::test::TestGame;
using Strings = std::vector<std::string>;

namespace {

// The harness is declared before the rig, so it is destroyed after it; the rig is built on a
// reference to it.
struct BaseGame : ::testing::Test {
    engine::test::Harness h;
    std::unique_ptr<GameSceneRig> rig;

    // Has to come before the first scene change: `configure` is stored on the rig for the game
    // that a scene brings up later. The game() accessor is usable only once such a scene is open.
    void Start(std::function<void(TestGame&)> configure = {},
               std::vector<Game> playable = GameSceneRig::kGames) {
        rig = std::make_unique<GameSceneRig>(h, std::move(playable));
        rig->configure = std::move(configure);
    }
    TestGame& game() const { return *rig->game; }
    // A popup of the app-wide stack that is not part of the game (a remote-configured one, say).
    Popup* OtherPopup(const std::string& name) {
        // Parented to the app-wide services object and not to a scene, so it can be created before
        // the game scene exists.
        Popup* popup = rig->popups.AddPopup(name, -1, {0, 0, 1280, 720}, rig->services);
        rig->h.Step();
        return popup;
    }
    // The name of the clip on the voice source, or an empty string when nothing is playing; the
    // tests compare it with the games' voice keys.
    std::string Playing() const {
        auto* voice = TWAudioManager::Instance()->_voiceJuke.get();
        return voice->isPlaying() && voice->clip() ? voice->clip()->name() : "";
    }
    static bool In(const Strings& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    }
    // Steps until the round the game is finishing is over.
    void FinishRound(float maxSeconds = 120) {
        game().FinishRound();
        ASSERT_TRUE(h.StepUntil([&] { return !game().roundRunning; }, maxSeconds));
    }
};

}  // namespace

TEST_F(BaseGame, TheFirstGameOfARunAsksForNoInterstitialAndEveryLaterOneAsksBeforeItsCoverGoes) {
    Start();
    // An ad is made ready first, so a count of 0 shows that none was asked for, not that none was
    // available.
    rig->LoadInterstitial();
    EXPECT_FALSE(rig->catalogue->HasOpenedGameThisSession());
    rig->GoTo("ShapeSorter");
    h.Step(2);
    EXPECT_EQ(rig->Count("interstitial"), 0);
    EXPECT_TRUE(rig->catalogue->HasOpenedGameThisSession());
    EXPECT_EQ(rig->catalogue->LastOpenedGameData(), GameDataOf(Game::ShapeSorter));

    rig->GoTo("MainMenu");
    rig->transitioner->TransitionToScene("Market");
    bool underTheCover = false;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            // Sampled in each step before the count is checked, so the value left at the end
            // belongs to the step in which the interstitial appeared.
            underTheCover = rig->transitioner->IsOnTransition();
            return rig->Count("interstitial") > 0;
        },
        10));
    EXPECT_TRUE(underTheCover) << "asked for as the game scene starts, before the cover has gone";
    // The journal still holds the first game's start, so 1 means that the second game is waiting.
    EXPECT_EQ(rig->Count("StartGame"), 1) << "the second game has not started yet";
    ASSERT_TRUE(h.StepUntil([&] { return rig->Count("StartGame") == 2; }, 10));
    EXPECT_EQ(rig->Count("interstitial"), 1);
    EXPECT_EQ(rig->catalogue->LastOpenedGameData(), GameDataOf(Game::Market));
}

TEST_F(BaseGame, StartGameWaitsUntilTheCoverHasGoneAndNoPopupIsOpen) {
    Start();
    Popup* remote = OtherPopup("Remote");
    // Opens the popup as the scene loads, while the cover is still up, so the start has to get
    // past the cover and then past the popup.
    rig->loader->OnSceneLoaded.Add([&] {
        if (engine::SceneManager::GetActiveScene()->name() == "ShapeSorter") remote->Open();
    });
    rig->transitioner->TransitionToScene("ShapeSorter");
    bool startedUnderTheCover = false;
    while (rig->transitioner->IsOnTransition()) {
        // Gathered over every step of the transition, because a start that came too early could
        // not be told from a correct one afterwards.
        startedUnderTheCover |= rig->Count("StartGame") > 0 || !GameSceneRig::Events("start_game").empty();
        h.Step();
    }
    EXPECT_FALSE(startedUnderTheCover);
    ASSERT_TRUE(remote->isOpen());
    h.StepSeconds(3);
    EXPECT_EQ(rig->Count("StartGame"), 0) << "a popup open when the cover goes holds the start";
    EXPECT_TRUE(GameSceneRig::Events("start_game").empty());
    // The game counts as opened only when it has really started, not when its scene has loaded.
    EXPECT_FALSE(rig->catalogue->HasOpenedGameThisSession());

    remote->Close();
    // One step is enough: the waiting routine sees no open popup and goes straight through to
    // StartGame.
    h.Step();
    EXPECT_EQ(rig->Count("StartGame"), 1);
    auto started = GameSceneRig::Events("start_game");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(GameSceneRig::Parameter(started[0], "game_name"), "ShapeSorter");
    EXPECT_TRUE(rig->catalogue->HasOpenedGameThisSession());
    EXPECT_TRUE(game().InputEnabled());
}

TEST_F(BaseGame, WrongAnswersRemindOnTheThresholdOnlyWhenInARow) {
    Start([](TestGame& g) { g._incorrectInputsToRemindTutorial = 3; });
    rig->GoTo("ShapeSorter");
    struct Case {
        std::string answers, fired;  // W wrong, R right, w wrong during a demonstration
    };
    // With a threshold of 3, WWW fires on the third answer. In WRWW the right answer clears the
    // count, which then reaches only 2. In wwwW the three answers during the demonstration are
    // counted without firing, so the first one after it fires.
    for (const Case& c : {Case{"WWW", "..!"}, Case{"WRWW", "...."}, Case{"wwwW", "...!"}}) {
        std::string fired;
        int reminders = rig->Count("RemindTutorial");
        for (char a : c.answers) {
            // Switched for each answer, so one string can mix answers given during and after a
            // demonstration.
            game().IsInTutorialRoutine = a == 'w';
            if (a == 'R') {
                game().OnCorrectInput(false);
                fired += '.';
            } else {
                fired += game().OnIncorrectInput(false) ? '!' : '.';
            }
        }
        game().IsInTutorialRoutine = false;
        EXPECT_EQ(fired, c.fired) << c.answers;
        EXPECT_EQ(rig->Count("RemindTutorial") - reminders,
                  static_cast<int>(std::count(fired.begin(), fired.end(), '!')))
            << c.answers;
        // Clears what the case left behind; WRWW ends with two wrong answers counted, which would
        // make the next case fire too early.
        game().OnCorrectInput(false);
    }
    // A reminder restarts the idle clock.
    h.StepSeconds(2);
    game().OnIncorrectInput(false);
    game().OnIncorrectInput(false);
    // The third wrong answer in a row fires, and the last interaction becomes this very moment,
    // although nothing touched the clock during the 2 s before.
    ASSERT_TRUE(game().OnIncorrectInput(false));
    EXPECT_FLOAT_EQ(game().clock().timeAtLastInteraction(), Time::time());
}

TEST_F(BaseGame, WithEveryThresholdOffTheGameNeverRemindsNorRecommends) {
    Start();
    rig->GoTo("ShapeSorter");
    // The default thresholds are negative, so neither twelve wrong answers in a row nor 90 idle
    // seconds may fire anything. No round is finished here, so the rule that counts rounds does
    // not come into play.
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(game().OnIncorrectInput(false));
    h.StepSeconds(90);
    EXPECT_EQ(rig->Count("RemindTutorial"), 0);
    EXPECT_FALSE(game().overlay()->IsRecommendationPopupOpen());
}

TEST_F(BaseGame, AnsweringSpeaksALineOfTheGamesListsAndNoneWhenAskedNotTo) {
    Start();
    rig->GoTo("ShapeSorter");
    h.Step();
    game().OnIncorrectInput(false);
    EXPECT_EQ(Playing(), "");
    // Encouragement starts because the voice is free; the praise asked for next finds it busy and
    // is dropped.
    game().OnIncorrectInput(true);
    EXPECT_TRUE(In(game()._incorrectInputVoiceKeys, Playing())) << Playing();
    std::string encouragement = Playing();
    game().OnCorrectInput(true);
    EXPECT_EQ(Playing(), encouragement) << "praise is not crucial: dropped while a line plays";
    // Once the line has ended the same call does speak, which shows that the praise was dropped
    // because of the busy voice.
    ASSERT_TRUE(h.StepUntil([&] { return !game().IsPlayingVoiceSound(); }, 10));
    game().OnCorrectInput(true);
    EXPECT_TRUE(In(game()._correctInputVoiceKeys, Playing())) << Playing();
    game().PlayEndGameVoiceSound();
    EXPECT_TRUE(In(game()._endGameVoiceKeys, Playing())) << "the end of a round is crucial: it cuts in";
}

TEST_F(BaseGame, TheIdleReminderFiresAfterTheSetTimeAndCountsAgainFromThen) {
    Start([](TestGame& g) { g._timeWithoutInteractionToRemindTutorial = 4; });
    rig->GoTo("ShapeSorter");
    float started = Time::time();
    h.StepSeconds(3.9f);
    EXPECT_EQ(game().reminderTimes.size(), 0u);
    // 3.9 + 4.3 = 8.2 s in all, just past the second reminder: they are due at 4 s and 8 s.
    h.StepSeconds(4.3f);
    ASSERT_EQ(game().reminderTimes.size(), 2u);
    EXPECT_NEAR(game().reminderTimes[0] - started, 4, 0.05f);
    EXPECT_NEAR(game().reminderTimes[1] - game().reminderTimes[0], 4, 0.05f);

    // A touch starts the count again.
    h.StepSeconds(2);
    // The touch comes about 2 s after the last reminder, so the next one moves from 4 s after that
    // reminder to 4 s after the touch.
    game().RegisterInteraction();
    float touched = Time::time();
    h.StepSeconds(4.1f);
    ASSERT_EQ(game().reminderTimes.size(), 3u);
    EXPECT_NEAR(game().reminderTimes[2] - touched, 4, 0.05f);
}

TEST_F(BaseGame, TheIdleReminderWaitsWhileADemonstrationACelebrationOrTheRecommendationRuns) {
    Start([](TestGame& g) {
        g._timeWithoutInteractionToRemindTutorial = 3;
        // Turns off the popup after a round, so the celebration at the end of this test is
        // followed by nothing that would hold the clock as well.
        g._roundsToRecommendOtherGames = -1;
    });
    rig->GoTo("ShapeSorter");
    game().IsInTutorialRoutine = true;
    h.StepSeconds(10);
    EXPECT_EQ(game().reminderTimes.size(), 0u);
    game().IsInTutorialRoutine = false;
    float ended = Time::time();
    // Ten seconds of demonstration would have been enough for three reminders; because the clock
    // was held, the first comes 3 s after the demonstration ended.
    h.StepSeconds(3.1f);
    ASSERT_EQ(game().reminderTimes.size(), 1u);
    EXPECT_NEAR(game().reminderTimes[0] - ended, 3, 0.05f) << "the demonstration held the clock";

    game().overlay()->OpenRecommendationPopup();
    // Far beyond the 3 s limit, yet the count stays at 1 while the recommendation is open.
    h.StepSeconds(10);
    EXPECT_EQ(game().reminderTimes.size(), 1u);
    game().overlay()->_recommendationPopUp->Close();
    ASSERT_TRUE(h.StepUntil([&] { return !game().overlay()->IsRecommendationPopupOpen(); }, 2));

    std::size_t before = game().reminderTimes.size();
    game().FinishRound();
    auto* celebration = game().overlay()->CelebrationManager.get();
    ASSERT_TRUE(h.StepUntil([&] { return celebration->IsPlayingAnimation(); }, 10));
    float celebrating = Time::time();
    ASSERT_TRUE(h.StepUntil([&] { return !celebration->IsPlayingAnimation(); }, 120));
    float celebrated = Time::time();
    EXPECT_GT(celebrated - celebrating, 3);
    // Only reminders strictly inside the celebration count as wrong; one while the voice line is
    // still finishing, or after the end, is allowed.
    for (float at : game().reminderTimes)
        EXPECT_FALSE(at > celebrating && at < celebrated) << "a reminder during the celebration at " << at;
    EXPECT_GE(game().reminderTimes.size(), before);
}

TEST_F(BaseGame, TheTimeRecommendationWaitsForFiveQuietSecondsAndCountsAgainFromThen) {
    Start([](TestGame& g) {
        g._timeToRecommendOtherGames = 10;
        g._roundsToRecommendOtherGames = -1;
    });
    rig->GoTo("ShapeSorter");
    float started = Time::time();
    auto* overlay = game().overlay();
    // The child keeps touching until 14 s.
    for (int i = 0; i < 7; ++i) {
        h.StepSeconds(2);
        game().RegisterInteraction();
    }
    EXPECT_FALSE(overlay->IsRecommendationPopupOpen());
    float quietFrom = Time::time();
    ASSERT_TRUE(h.StepUntil([&] { return overlay->IsRecommendationPopupOpen(); }, 10));
    EXPECT_NEAR(Time::time() - quietFrom, 5, 0.05f);
    EXPECT_GT(quietFrom - started, 10);
    float opened = Time::time();
    EXPECT_NE(overlay->_recommendationPopUp->recommendedGameData(), GameDataOf(Game::ShapeSorter));

    overlay->_recommendationPopUp->Close();
    ASSERT_TRUE(h.StepUntil([&] { return !overlay->IsRecommendationPopupOpen(); }, 2));
    // By the second time the quiet seconds are long over, so the interval alone decides: about 29
    // s, which is 10 s after the first opening and not after the close.
    ASSERT_TRUE(h.StepUntil([&] { return overlay->IsRecommendationPopupOpen(); }, 20));
    EXPECT_NEAR(Time::time() - opened, 10, 0.05f) << "the interval counts from the last recommendation";
}

TEST_F(BaseGame, TheTimeRecommendationNeedsAnotherGameToOffer) {
    Start([](TestGame& g) { g._timeToRecommendOtherGames = 5; }, {Game::ShapeSorter});
    rig->GoTo("ShapeSorter");
    h.StepSeconds(60);
    EXPECT_FALSE(game().overlay()->IsRecommendationPopupOpen());
    // With one playable game the popup's Open would log that it has nothing to offer; the absent
    // line shows that the timed routine checks the catalogue first.
    EXPECT_FALSE(h.log.Contains("[RecommendationPopup.Open]")) << "it is not even tried";
}

TEST_F(BaseGame, EndRoundRunsInItsOrderAroundTheCelebrationAndTheRecommendation) {
    // A limit of 1 makes the popup follow the very first celebration.
    Start([](TestGame& g) { g._roundsToRecommendOtherGames = 1; });
    rig->GoTo("ShapeSorter");
    rig->LoadInterstitial();
    auto* overlay = game().overlay();
    auto& journal = rig->journal;
    // A value the callback cannot produce here, so the check fails if the celebration never
    // starts.
    std::size_t endRoundsAtCelebration = 99;
    // The three celebration events belong to the type, not to an object, so the overlay is passed
    // as the owner of these listeners.
    Games::CelebrationManager::OnStartCelebration.Add(overlay, [&] {
        journal.push_back("celebration start");
        endRoundsAtCelebration = GameSceneRig::Events("end_round").size();
    });
    Games::CelebrationManager::OnFinishingCelebration.Add(
        overlay, [&] { journal.push_back("celebration finishing"); });
    Games::CelebrationManager::OnEndCelebration.Add(overlay, [&] { journal.push_back("celebration end"); });
    overlay->_recommendationPopUp->OnOpen.Add([&] { journal.push_back("recommendation open"); });
    overlay->_recommendationPopUp->OnClose.Add([&] { journal.push_back("recommendation closed"); });
    Popup* remote = OtherPopup("Remote");
    using Moment = Quenzibo::RemoteConfigPopupsManager::GameMoment;
    rig->remotePopups->OnMoment[static_cast<int>(Moment::before_ad)].Add(
        [&](auto) { journal.push_back("before interstitial"); });
    auto finished = static_cast<int>(Moment::game_finish);
    rig->remotePopups->OnMoment[finished].Add([&](auto) {
        journal.push_back("game finished");
        remote->Open();  // a remote-configured popup at that moment
    });
    ASSERT_TRUE(game().inFirstTutorial());
    int gamesPlayed = rig->remotePopups->gamesPlayedCount();
    // Drops what entering the scene wrote, so the comparison at the end covers this round alone.
    journal.clear();

    // A line that is still playing when the round ends gives EndRound something to wait for.
    game().PlayVoiceSound("YouAreDoingGreat", false);
    h.StepSeconds(0.5f);
    float roundStart = game().clock().RoundSeconds(Time::time());
    game().FinishRound();
    h.Step();
    EXPECT_TRUE(GameSceneRig::Events("end_round").empty()) << "it waits for the voice line first";
    ASSERT_TRUE(h.StepUntil([&] { return !GameSceneRig::Events("end_round").empty(); }, 10));
    // Read in the same step in which end_round appeared, so formatting it must give exactly the
    // time that was sent.
    float roundTime = game().clock().RoundSeconds(Time::time());
    EXPECT_GT(roundTime, roundStart);
    EXPECT_FALSE(game().inFirstTutorial());
    EXPECT_EQ(engine::Prefs::GetInt("SHAPESORTER_TUTORIAL_COMPLETED"), 1);
    auto endRound = GameSceneRig::Events("end_round")[0];
    EXPECT_EQ(GameSceneRig::Parameter(endRound, "game_name"), "ShapeSorter");
    EXPECT_EQ(GameSceneRig::Parameter(endRound, "time_played"), EventsLauncher::FormatSeconds(roundTime));
    EXPECT_TRUE(In(game()._endGameVoiceKeys, Playing())) << "the end line cuts into whatever plays";
    EXPECT_EQ(endRoundsAtCelebration, 1u) << "end_round is sent before the celebration starts";

    ASSERT_TRUE(h.StepUntil([&] { return rig->Count("celebration end") > 0; }, 120));
    // The celebration is over, but the round goes on until the recommendation is closed.
    EXPECT_TRUE(game().roundRunning) << "the recommendation is still open";
    // Closing it lets EndRound move on to GameFinished, whose listener opens the remote popup.
    overlay->_recommendationPopUp->Close();
    ASSERT_TRUE(h.StepUntil([&] { return remote->isOpen(); }, 5));
    EXPECT_EQ(rig->remotePopups->gamesPlayedCount(), gamesPlayed + 1);
    h.StepSeconds(2);
    EXPECT_TRUE(game().roundRunning) << "the popups opened at the game's end hold the next round";
    remote->Close();
    h.Step();
    EXPECT_FALSE(game().roundRunning);
    // Pins the whole order. The game_finish moment comes only after the recommendation has closed,
    // and the round ends last, when the remote popup has gone too.
    EXPECT_EQ(journal, (Strings{"celebration start", "celebration finishing", "recommendation open",
                                "before interstitial", "interstitial", "celebration end",
                                "recommendation closed", "game finished", "round over"}))
        << "the interstitial is asked for while the recommendation is open";

    // The next round's time counts from the end of this one.
    h.StepSeconds(3);
    game().FinishRound();
    ASSERT_TRUE(h.StepUntil([&] { return GameSceneRig::Events("end_round").size() == 2; }, 10));
    EXPECT_EQ(GameSceneRig::Parameter(GameSceneRig::Events("end_round")[1], "time_played"),
              EventsLauncher::FormatSeconds(3));
}

TEST(BaseGameRounds, TheRecommendationFollowsTheCelebrationEveryFewRounds) {
    struct Case {
        int rounds;
        std::string expected;  // per round: '!' the popup follows the celebration
    };
    for (const Case& c : {Case{2, ".!.!"}, Case{1, "!!"}, Case{0, "!!"}, Case{-1, "..."}}) {
        SCOPED_TRACE(c.rounds);
        // Each case gets its own harness and rig, so the round count starts from 0. With a limit
        // of 2 it runs 1, 2 and popup, 1, 2 and popup.
        engine::test::Harness h;
        GameSceneRig rig(h);
        rig.configure = [&](TestGame& g) { g._roundsToRecommendOtherGames = c.rounds; };
        rig.GoTo("ShapeSorter");
        auto* popup = rig.game->overlay()->_recommendationPopUp.get();
        std::string seen;
        for (std::size_t round = 0; round < c.expected.size(); ++round) {
            rig.game->FinishRound();
            bool opened = false;
            ASSERT_TRUE(h.StepUntil(
                [&] {
                    // The popup is closed as soon as it is seen, because an open one holds the
                    // round. The `opened` flag keeps Close from being called again while it is
                    // still closing.
                    if (popup->IsOpen() && !opened) {
                        opened = true;
                        popup->Close();
                    }
                    return !rig.game->roundRunning;
                },
                120));
            seen += opened ? '!' : '.';
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(BaseGame, LeavingTheSceneSendsFinishGameWithTheNextSceneAndThePlayedTime) {
    Start();
    rig->GoTo("ShapeSorter");
    float started = Time::time();
    h.StepSeconds(12.3f);
    // A value that no real count here would match, so the check below also fails if the transition
    // never starts.
    std::size_t tapsAtTransition = 99;
    rig->transitioner->OnTransitionStarted.Add(
        [&] { tapsAtTransition = GameSceneRig::Events("button_tap").size(); });
    float leftAt = -1;
    // Takes the time in the same scene change that makes the game send finish_game, so the two
    // played times can be compared exactly.
    rig->loader->OnSceneChange.Add([&](std::string, std::string) { leftAt = Time::time(); });
    ASSERT_TRUE(h.Tap("HomeButton"));
    ASSERT_TRUE(h.StepUntil([&] { return !GameSceneRig::Events("finish_game").empty(); }, 10));
    EXPECT_EQ(tapsAtTransition, 1u) << "the home tap is sent before the transition starts";
    auto tap = GameSceneRig::Events("button_tap")[0];
    EXPECT_EQ(GameSceneRig::Parameter(tap, "button_name"), "home");
    EXPECT_EQ(GameSceneRig::Parameter(tap, "button_screen_name"), "ShapeSorter");
    auto finish = GameSceneRig::Events("finish_game");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(GameSceneRig::Parameter(finish[0], "game_name"), "ShapeSorter");
    EXPECT_EQ(GameSceneRig::Parameter(finish[0], "next_scene_name"), "MainMenu");
    ASSERT_GT(leftAt, started + 12.3f) << "the scene is left once the cover is in place";
    EXPECT_EQ(GameSceneRig::Parameter(finish[0], "time_played"),
              EventsLauncher::FormatSeconds(leftAt - started));
}

TEST_F(BaseGame, LeavingBeforeTheGameStartedReportsNoPlayedTime) {
    Start();
    Popup* remote = OtherPopup("Remote");
    // The popup must not use up the back key, or the press would close it and start the game
    // instead of leaving the scene.
    remote->SetCanCloseWithBackButton(false);
    rig->loader->OnSceneLoaded.Add([&] {
        if (engine::SceneManager::GetActiveScene()->name() == "ShapeSorter") remote->Open();
    });
    rig->GoTo("ShapeSorter");
    // Long enough for a wrong zero point to show: the game's clock was never started, so the
    // played time must be 0 although the app has run for more than 20 s.
    h.StepSeconds(20);
    h.PressBack();
    ASSERT_TRUE(h.StepUntil([&] { return !GameSceneRig::Events("finish_game").empty(); }, 10));
    EXPECT_GT(Time::time(), 20) << "a time since the app started would be far from zero";
    EXPECT_EQ(GameSceneRig::Parameter(GameSceneRig::Events("finish_game")[0], "time_played"),
              EventsLauncher::FormatSeconds(0));
    EXPECT_TRUE(GameSceneRig::Events("start_game").empty());
}

TEST_F(BaseGame, TheBackKeyGoesHomeOnceAndASecondPressDoesNothing) {
    Start();
    rig->GoTo("ShapeSorter");
    int transitions = 0;
    rig->transitioner->OnTransitionStarted.Add([&] { ++transitions; });
    h.PressBack();
    // The second press falls into the transition begun by the first; one transition and one tap
    // event show that it was ignored.
    h.PressBack();
    ASSERT_TRUE(h.StepUntil([&] { return !rig->transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(GameSceneRig::Events("button_tap").size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

TEST_F(BaseGame, ABackPressWhileTheCoverStillLiftsLeavesTheNextPressFreeToGoHome) {
    Start();
    // Started directly on the transitioner, so the test can act as soon as the scene is active and
    // before the cover has gone.
    rig->transitioner->TransitionToScene("ShapeSorter");
    ASSERT_TRUE(
        h.StepUntil([&] { return engine::SceneManager::GetActiveScene()->name() == "ShapeSorter"; }, 10));
    h.Step();
    ASSERT_TRUE(rig->transitioner->IsOnTransition()) << "the cover is still lifting";
    // GoToMenu refuses during the transition, so the exit flag stays clear. If the refused press
    // had set it, the second press below would do nothing.
    h.PressBack();
    ASSERT_TRUE(h.StepUntil([&] { return !rig->transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "ShapeSorter");
    EXPECT_TRUE(GameSceneRig::Events("button_tap").empty()) << "a refused exit records no home tap";

    h.PressBack();
    ASSERT_TRUE(
        h.StepUntil([&] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }, 10));
    EXPECT_EQ(GameSceneRig::Events("button_tap").size(), 1u);
}

TEST_F(BaseGame, TheActiveGameReadsItsFirstPlayFlagOnceAndStoresItOnDiskWhenSet) {
    Start();
    rig->GoTo("ShapeSorter");
    EXPECT_EQ(Games::TumblewickBaseGame::InstanceAs<TestGame>(), &game())
        << "the active game, as its own type";
    // A second manager type that is never the active game, so asking for the active game as this
    // type must give null.
    struct OtherGame : Games::TumblewickBaseGame {
        void StartGame() override {}
    };
    EXPECT_EQ(Games::TumblewickBaseGame::InstanceAs<OtherGame>(), nullptr);
    EXPECT_EQ(game()._pp_firstTutorialCompleted(), "SHAPESORTER_TUTORIAL_COMPLETED");
    EXPECT_TRUE(game().inFirstTutorial());
    EXPECT_EQ(game().hand(), game().overlay()->TutorialHand.get());
    game().SetFirstTutorialCompleted();
    EXPECT_FALSE(game().inFirstTutorial());
    // Looks into the file itself, because GetInt could answer from memory without anything having
    // been written.
    EXPECT_NE(
        engine::Files::ReadText(engine::Prefs::path()).value_or("").find("SHAPESORTER_TUTORIAL_COMPLETED"),
        std::string::npos)
        << "written to disk at once";
    rig->GoTo("Market");
    EXPECT_TRUE(game().inFirstTutorial()) << "each game has its own flag";
    // Coming back starts the sequence again, which reads the stored flag; Market has its own key
    // and was still on its first play.
    rig->GoTo("ShapeSorter");
    EXPECT_FALSE(game().inFirstTutorial());
}
