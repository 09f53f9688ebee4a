/*
 * Runs the remote popup manager inside a simulated engine, feeding it JSON texts, stored counters,
 * scene changes and ad events, then reads back its return values, the log, the reported events and
 * the saved prefs. Most tests build a harness, then a scheduler on it whose callback registers
 * popups, and call Ready before raising game moments. Stored values have to be written before the
 * scheduler is built, since the manager starts from them. The later fixture adds an ads rig, so
 * that the order of popup, interstitial and callback can be followed through a journal.
 */
#include "services/popups/RemoteConfigPopupsManager.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/Engine.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/popups/ButtonForceOpenRemoteConfigPopup.hpp"
#include "services/popups/EnableObjectsIfRemotePopup.hpp"
#include "services/testing/AdsRig.hpp"
#include "services/testing/PopupRig.hpp"
#include "services/testing/SchedulerRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::PopupRig;
using Moment = RemoteConfigPopup::GameMoment;
using Manager = RemoteConfigPopupsManager;
using Strings = std::vector<std::string>;

namespace {
using Quenzibo::test::Scheduler;

// Both arguments are pasted into the JSON unescaped, so `conditions` must already be a
// comma-separated list of objects and `name` must hold no quotes.
std::string OnePopup(const std::string& name, const std::string& conditions) {
    return R"({"popups": [{"name": ")" + name + R"(", "anyConditions": [)" + conditions + "]}]}";
}
}  // namespace

// A count without a positive step must match exactly; with one it also matches at each further
// step. Count 3 with step 2 holds in sessions 3, 5 and 7, but not in 4, nor in 2, which lies
// before the first match. Minutes are a lower bound instead: 10 fails at 9.9 and still holds at
// 95. When several tests are given they are joined by "and", so one miss fails the entry.
TEST(RemoteConditions, EachTestThatIsUsedMustHold) {
    struct Case {
        std::string entry;
        int session, games;
        float minutes;
        bool holds;
    };
    const Case cases[] = {
        {R"({"session_count": 3, "session_step": 2})", 3, 0, 0, true},
        {R"({"session_count": 3, "session_step": 2})", 4, 0, 0, false},
        {R"({"session_count": 3, "session_step": 2})", 7, 0, 0, true},
        {R"({"session_count": 3, "session_step": 2})", 2, 0, 0, false},
        {R"({"session_count": 3, "session_step": -1})", 3, 0, 0, true},
        {R"({"session_count": 3, "session_step": 0})", 5, 0, 0, false},
        {R"({"games_played": 2, "games_step": 3})", 1, 2, 0, true},
        {R"({"games_played": 2, "games_step": 3})", 1, 5, 0, true},
        {R"({"games_played": 2, "games_step": 3})", 1, 6, 0, false},
        {R"({"games_played": 2, "games_step": 3})", 1, 1, 0, false},
        {R"({"games_played": 0, "games_step": 1})", 1, 7, 0, true},
        {R"({"games_played": 4})", 1, 5, 0, false},
        {R"({"time_minutes": 10})", 1, 0, 9.9f, false},
        {R"({"time_minutes": 10})", 1, 0, 10, true},
        {R"({"time_minutes": 10})", 1, 0, 95, true},
        {R"({})", 1, 0, 0, true},
        {R"({"session_count": 1, "time_minutes": 10, "games_played": 1})", 1, 1, 10, true},
        {R"({"session_count": 1, "time_minutes": 10, "games_played": 1})", 1, 1, 9, false},
        {R"({"session_count": 1, "time_minutes": 10, "games_played": 1})", 1, 2, 10, false},
    };
    // A new harness and scheduler for each row keep the counters of one case from leaking into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + " in session " + std::to_string(c.session) + ", games " +
                     std::to_string(c.games) + ", minutes " + std::to_string(c.minutes));
        engine::test::Harness h;
        // Ready counts the current run as a session, so the stored number is one lower than the
        // session the row wants. Row one stores 2 and is checked in session 3.
        engine::Prefs::SetInt(Manager::SESSION_COUNT_PPKEY, c.session - 1);
        engine::Prefs::SetInt(Manager::GAMES_PLAYED_PPKEY, c.games);
        // Play time is stored in seconds while conditions use minutes: 9.9 minutes becomes 594,
        // just short of the 600 that a limit of 10 needs.
        engine::Prefs::SetFloat(Manager::PLAYED_TIME_PPKEY, c.minutes * 60);
        Scheduler s(h, "");
        s.Ready();
        ASSERT_EQ(s.manager->sessionCount(), c.session);
        auto json = engine::ParseJson(c.entry);
        Manager::Conditions entry;
        // A missing key becomes -1, which marks that test as unused. That is why the empty object
        // holds: nothing is left to fail.
        entry.session_count = engine::JsonValue(*json, "session_count", -1);
        entry.session_step = engine::JsonValue(*json, "session_step", -1);
        entry.time_minutes = engine::JsonValue(*json, "time_minutes", -1);
        entry.games_played = engine::JsonValue(*json, "games_played", -1);
        entry.games_step = engine::JsonValue(*json, "games_step", -1);
        EXPECT_EQ(s.manager->CheckConditions(entry), c.holds);
    }
}

// The return value counts qualifying popups, not opened ones: two qualify here, but without
// queueing just the one with the higher priority number opens. The lower one is registered first,
// so registration order can't be what decides.
TEST(RemotePopups, AtAMomentTheHighestQualifyingPopupOpensAndTheAnswerCountsAllThatQualified) {
    engine::test::Harness h;
    RemoteConfigPopup *five = nullptr, *one = nullptr;
    Scheduler s(h,
                R"({"popups": [{"name": "Five", "anyConditions": [{"game_moment": "game_finish"}]},
                               {"name": "One", "anyConditions": [{"game_moment": "game_finish"}]}]})",
                [&](Scheduler& r) {
                    one = r.Add("One", 1);
                    five = r.Add("Five", 5);
                });
    s.Ready();
    EXPECT_EQ(s.manager->GameFinished(1), 2);
    EXPECT_TRUE(five->popup()->IsOnTop());
    EXPECT_FALSE(one->popup()->isOpen());
    EXPECT_EQ(Scheduler::Sent("Five", "game_finish"), 1);

    // Five is still open and drops out of the choice, which leaves One as the highest candidate.
    EXPECT_EQ(s.manager->GameFinished(1), 1) << "an open popup does not qualify again";
    EXPECT_TRUE(one->popup()->isOpen());
    // The argument of GameFinished is the number of games to add, so two calls with 1 give 2.
    EXPECT_EQ(s.manager->gamesPlayedCount(), 2);

    // Forcing an open popup or an unknown name leaves just a log line. The texts are matched
    // letter for letter, unusual capitals included.
    s.manager->ForceOpenPopupWithId("One");
    EXPECT_TRUE(h.log.Contains(
        "[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id 'One' is already open."));
    s.manager->ForceOpenPopupWithId("Nobody");
    EXPECT_TRUE(h.log.Contains("Popup with id 'Nobody' not found."));
}

// The same setup as without queueing, except that the lower popup is not dropped: it waits in the
// popup manager and opens once the higher one closes.
TEST(RemotePopups, WithQueueingOnAllQualifyingPopupsOpenHighestFirst) {
    engine::test::Harness h;
    RemoteConfigPopup *five = nullptr, *one = nullptr;
    Scheduler s(h,
                R"({"popups": [{"name": "Five", "anyConditions": [{"game_moment": "back_to_menu"}]},
                               {"name": "One", "anyConditions": [{"game_moment": "back_to_menu"}]}]})",
                [&](Scheduler& r) {
                    r.manager->enqueuePopups = true;
                    one = r.Add("One", 1);
                    five = r.Add("Five", 5);
                    one->popup()->_enqueuePriority = 0;
                });
    s.Ready();
    EXPECT_EQ(s.manager->BackToMenu(), 2);
    EXPECT_TRUE(five->popup()->IsOnTop());
    EXPECT_TRUE(s.rig.manager->IsWaiting(one->popup()));
    five->popup()->Close();
    EXPECT_TRUE(one->popup()->IsOnTop());
    // One opens from inside Five's Close, long after BackToMenu has returned, so the moment has to
    // be remembered with the waiting popup for the event to name it.
    EXPECT_EQ(Scheduler::Sent("One", "back_to_menu"), 1)
        << "a waiting popup reports the moment it was opened at";
}

// The moment depends on the pair of scenes, not on the target alone: MainMenu reached from Game is
// a return to the menu, MainMenu reached from LoadingScene is not.
TEST(RemotePopups, TheMomentsFollowTheScenesAndTheSessionCountsOnceInTheStartScene) {
    engine::test::Harness h;
    RemoteConfigPopup *welcome = nullptr, *menu = nullptr;
    Scheduler s(h,
                R"({"popups": [{"name": "Welcome", "anyConditions": [{"game_moment": "start_app"}]},
                               {"name": "Menu", "anyConditions": [{"game_moment": "back_to_menu"}]}]})",
                [&](Scheduler& r) {
                    welcome = r.Add("Welcome", 1);
                    menu = r.Add("Menu", 2);
                });
    s.Ready();
    EXPECT_EQ(s.manager->sessionCount(), 1);
    EXPECT_TRUE(welcome->popup()->isOpen());
    EXPECT_EQ(Scheduler::Sent("Welcome", "start_app"), 1);
    welcome->popup()->Close();

    engine::SceneManager::LoadScene("LoadingScene");
    engine::SceneManager::LoadScene("MainMenu");
    EXPECT_FALSE(menu->popup()->isOpen()) << "the way through the loading scene is ignored";
    engine::SceneManager::LoadScene("Game");
    engine::SceneManager::LoadScene("MainMenu");
    EXPECT_TRUE(menu->popup()->isOpen());
    EXPECT_TRUE(h.log.Contains("[RemoteConfigPopupsManager.OnSceneChanged] prev = Game; current = MainMenu"));
    // Coming back to the start scene in the same run must neither raise the session count nor
    // repeat the start moment, so both numbers stay at 1.
    engine::SceneManager::LoadScene("Startup");
    EXPECT_EQ(s.manager->sessionCount(), 1);
    EXPECT_EQ(Scheduler::Sent("Welcome", "start_app"), 1);
}

TEST(RemotePopups, ASessionNotCountedAtTheStartIsCountedOnEnteringTheStartScene) {
    engine::test::Harness h;
    Scheduler s(h, "");
    // Leaving the start scene before Ready means that no session is counted at startup. The count
    // is only postponed: entering Startup later raises it from 0 to 1.
    engine::SceneManager::LoadScene("MainMenu");
    s.Ready();
    EXPECT_EQ(s.manager->sessionCount(), 0);
    engine::SceneManager::LoadScene("Startup");
    EXPECT_EQ(s.manager->sessionCount(), 1);
}

TEST(RemotePopups, MissingRemoteValuesFallBackToTheDefaultResource) {
    engine::test::Harness h;
    Scheduler s(h, "");
    s.Ready();
    EXPECT_TRUE(
        h.log.Contains("[RemoteConfigPopUpsManager] popups couldn't be loaded. Loading DEFAULT json."));
    EXPECT_TRUE(s.manager->isPopUpInfoReady());
    // No popup is registered in this test, so the answer comes from the loaded text alone. The
    // default resource therefore has to keep an entry named RatePopup.
    EXPECT_TRUE(s.manager->IsPopupInJson("RatePopup"));
}

TEST(RemotePopups, WithoutAnyReadableTextNoPopupEverOpens) {
    for (const char* remote : {"", R"("not json {")"}) {
        SCOPED_TRACE(remote);
        engine::test::Harness h;
        RemoteConfigPopup* any = nullptr;
        Scheduler s(h, remote, [&](Scheduler& r) {
            // Points the fallback at a resource that does not exist, so that neither source can
            // supply a readable text.
            r.manager->_defaultJsonResourceName_android = "NoSuchResource";
            any = r.Add("Any", 1);
        });
        s.Ready();
        // The missing-resource error is expected only when the remote text is empty. Text that is
        // present but can't be parsed does not lead to the default resource, so that error must be
        // absent then.
        EXPECT_EQ(h.log.Contains("[RemoteConfigPopUpsManager] ERROR: NoSuchResource not found."),
                  std::string(remote).empty());
        EXPECT_TRUE(h.log.Contains("[RemoteConfigPopUpsManager] ERROR: JSON can't be read."));
        EXPECT_FALSE(s.manager->isPopUpInfoReady());
        EXPECT_FALSE(s.manager->IsPopupInJson("Any"));
        // Repeated moments must keep answering 0, which shows that a failed load is not made up
        // for later by further calls.
        for (int m = 0; m < 3; ++m) EXPECT_EQ(s.manager->GameFinished(1) + s.manager->BackToMenu(), 0);
        EXPECT_FALSE(any->popup()->isOpen());
    }
}

// Moment names are case-sensitive, so GAME_FINISH is reported and matches nothing. A popup absent
// from the JSON is still registered, and a second popup under a taken name receives no conditions.
TEST(RemotePopups, BadMomentNamesAndUnknownPopupsAreReportedAndNeverOpen) {
    engine::test::Harness h;
    RemoteConfigPopup *capitals = nullptr, *stranger = nullptr, *twin = nullptr;
    Scheduler s(h, OnePopup("Capitals", R"({"game_moment": "GAME_FINISH"}, {"game_moment": "none"})"),
                [&](Scheduler& r) {
                    capitals = r.Add("Capitals", 1);
                    stranger = r.Add("Stranger", 2);
                    twin = r.Add("Capitals", 3);
                });
    s.Ready();
    EXPECT_TRUE(
        h.log.Contains("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: GAME_FINISH"));
    EXPECT_TRUE(h.log.Contains("[RemoteConfigPopUpsManager] PopUp with name Stranger not found in JSON"));
    EXPECT_TRUE(h.log.Contains("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: Capitals"));
    EXPECT_TRUE(s.manager->IsPopupRegistered("Stranger"));
    EXPECT_TRUE(twin->conditions.empty());
    EXPECT_EQ(s.manager->GameFinished(1), 0);
    EXPECT_FALSE(capitals->popup()->isOpen());

    // Forcing goes by registration, not by the JSON, so Stranger opens although no condition names
    // it. Its event carries "none" because no game moment led to it.
    s.manager->ForceOpenPopupWithId("Stranger");
    EXPECT_TRUE(stranger->popup()->isOpen());
    EXPECT_EQ(Scheduler::Sent("Stranger", "none"), 1);
}

TEST(RemotePopups, TheQueueEndsWhenTheLastRegisteredPopupOpenHasClosed) {
    engine::test::Harness h;
    RemoteConfigPopup *a = nullptr, *b = nullptr;
    Scheduler s(h, "", [&](Scheduler& r) {
        a = r.Add("A", 1);
        b = r.Add("B", 2);
    });
    s.Ready();
    int ended = 0;
    s.manager->OnPopupQueueEnded.Add([&] { ++ended; });
    // The popups are opened directly, not through the scheduler, which must still notice them.
    // Closing B does not end the queue while A is open; closing A does.
    a->popup()->Open();
    b->popup()->Open();
    b->popup()->Close();
    EXPECT_EQ(ended, 0);
    a->popup()->Close();
    EXPECT_EQ(ended, 1);
    a->popup()->Open();
    a->popup()->Close();
    EXPECT_EQ(ended, 1) << "its handlers were for once only";
}

// With no ads rig added there is no interstitial to wait for. The callback runs before
// BeforeInterstitial returns, so callers must be ready for it to run inside their own call.
TEST(RemotePopups, BeforeAnInterstitialThatWillNotShowTheCallbackRunsAtOnce) {
    engine::test::Harness h;
    Scheduler s(h, "");
    s.Ready();
    bool ran = false;
    EXPECT_EQ(s.manager->BeforeInterstitial([&] { ran = true; }), 0);
    EXPECT_TRUE(ran);
}

TEST(RemotePopups, AButtonOpensARegisteredPopupAndObjectsFollowWhetherTheJsonHasIt) {
    engine::test::Harness h;
    RemoteConfigPopup* rate = nullptr;
    engine::GameObject *shown = nullptr, *hidden = nullptr;
    Scheduler s(h, OnePopup("Rate", R"({"game_moment": "game_finish"})"), [&](Scheduler& r) {
        rate = r.Add("Rate", 1);
        auto* canvas = engine::test::MakeCanvas();
        auto* open = engine::test::MakeRect("OpenRate", canvas, {600, 0, 200, 200});
        // The fields a scene would set are wired by hand here, before Ready. The name has to equal
        // the registered one for the tap to find the popup.
        auto* force = open->AddComponent<ButtonForceOpenRemoteConfigPopup>();
        force->_button = open->AddComponent<engine::Button>();
        force->_popupName = "Rate";
        shown = engine::GameObject::Create("RateButtonShown");
        hidden = engine::GameObject::Create("NoRateButton");
        auto* objects = engine::GameObject::Create("Switch")->AddComponent<EnableObjectsIfRemotePopup>();
        objects->remotePopupName = "Rate";
        objects->toEnable = {shown};
        objects->toDisable = {hidden};
        // Starts in the opposite of the expected state, so the later check proves that the
        // component really switched it on.
        shown->SetActive(false);
    });
    s.Ready();
    h.Step();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    h.Tap("OpenRate");
    EXPECT_TRUE(rate->popup()->isOpen());
    // The JSON lists game_finish for this popup, yet a button press reports "none": the event
    // names what opened it, not what its conditions say.
    EXPECT_EQ(Scheduler::Sent("Rate", "none"), 1);
}

// Each run has its own harness, so the count is carried over by hand in `stored`: run one goes
// from 0 to 1, run two from 1 to 2.
TEST(RemoteCounters, SessionsCountOnePerRunAndReachTheDiskWhenTheAppQuits) {
    int stored = 0;  // what the disk held when the next run began
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        engine::test::Harness h;
        engine::Prefs::SetInt(Manager::SESSION_COUNT_PPKEY, stored);
        Scheduler s(h, "");
        s.Ready();
        EXPECT_EQ(s.manager->sessionCount(), run);
        engine::Engine::Shutdown();
        // Reopening the prefs from their path makes the next read come from the file, not from
        // values still held in memory.
        engine::Prefs::Open(engine::Prefs::path());
        stored = engine::Prefs::GetInt(Manager::SESSION_COUNT_PPKEY);
        EXPECT_EQ(stored, run);
    }
}

TEST(RemoteCounters, PlayTimeCountsEachStretchOnceAcrossPausesAndTheQuit) {
    engine::test::Harness h;
    engine::Prefs::SetFloat(Manager::PLAYED_TIME_PPKEY, 100);
    Scheduler s(h, "");
    s.Ready();
    h.StepSeconds(10);
    // The measured total is kept as the base for later checks, so small step errors in the first
    // ten seconds don't add to their tolerance.
    float played = static_cast<float>(s.manager->sessionTotalSeconds());
    EXPECT_NEAR(played, 110, 0.1f);

    engine::Engine::SetPaused(true);
    EXPECT_NEAR(engine::Prefs::GetFloat(Manager::PLAYED_TIME_PPKEY), played, 0.05f);
    h.StepSeconds(30);  // in the background
    engine::Engine::SetPaused(false);
    EXPECT_NEAR(s.manager->sessionTotalSeconds(), played, 0.05f) << "time in the background is not play";
    h.StepSeconds(5);
    s.manager->GameFinished(2);
    // The stretch since the last return must be added by the first save only. Starting from about
    // 110, five more seconds give 115; adding them at both saves would give 120 and fail.
    engine::Engine::Shutdown();  // a pause and then the quit: two saves with no return in between
    EXPECT_NEAR(engine::Prefs::GetFloat(Manager::PLAYED_TIME_PPKEY), played + 5, 0.1f);
    EXPECT_EQ(engine::Prefs::GetInt(Manager::GAMES_PLAYED_PPKEY), 2);
}

namespace {
// The scheduler with the ads service and one popup registered for the before-interstitial moment.
struct BeforeAd : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::test::AdsRig adsRig;
    RemoteConfigPopup *beforeAd = nullptr, *afterAd = nullptr;
    // Optional because it is built in SetUp, once the harness and ads rig exist. Declared after
    // them, it is also destroyed before them.
    std::optional<Scheduler> s;
    std::vector<std::string> journal;

    void SetUp() override {
        s.emplace(h,
                  R"({"popups": [{"name": "BeforeAd", "anyConditions": [{"game_moment": "before_ad"}]},
                                 {"name": "AfterAd", "anyConditions": [{"game_moment": "after_ad"}]}]})",
                  [&](Scheduler& r) {
                      // The ads service joins the scheduler's services during setup, before Ready,
                      // and an interstitial is loaded afterwards so that there is one to show.
                      adsRig.Add(r.services);
                      beforeAd = r.Add("BeforeAd", 2);
                      afterAd = r.Add("AfterAd", 1);
                  });
        s->Ready();
        adsRig.LoadInterstitial(h);
        afterAd->popup()->OnOpen.Add([this] { journal.push_back("after_ad popup"); });
    }
};
}  // namespace

// The full chain: the popup opens, its closing shows the ad, the ad's closing raises the after-ad
// moment, and the callback runs last.
TEST_F(BeforeAd, APopupOpenedBeforeTheAdHoldsItBackUntilItCloses) {
    EXPECT_EQ(s->manager->BeforeInterstitial([&] { journal.push_back("callback"); }), 1);
    EXPECT_TRUE(beforeAd->popup()->isOpen());
    EXPECT_EQ(Scheduler::Sent("BeforeAd", "before_ad"), 1);
    EXPECT_TRUE(adsRig.network->Take().empty()) << "no ad while the popup is open";
    beforeAd->popup()->Close();
    EXPECT_EQ(adsRig.network->Take(), (Strings{"Show INTERSTITIAL"}));
    // Closing the popup is not enough for the callback; it waits until the ad is over.
    EXPECT_TRUE(journal.empty());
    adsRig.CloseInterstitial();
    EXPECT_EQ(journal, (Strings{"after_ad popup", "callback"})) << "the after-ad moment comes first";
    EXPECT_EQ(Scheduler::Sent("AfterAd", "after_ad"), 1);
}

TEST_F(BeforeAd, AFailedShowStillRunsTheCallback) {
    s->manager->BeforeInterstitial([&] { journal.push_back("callback"); });
    beforeAd->popup()->Close();
    adsRig.FailInterstitialShow();
    // The journal holds the callback alone, so a failed show does not raise the after-ad moment.
    EXPECT_EQ(journal, (Strings{"callback"}));
    afterAd->popup()->Open();
    afterAd->popup()->Close();
    // Opening AfterAd by hand adds one entry of its own, making two. A callback run again by that
    // closing would make three.
    EXPECT_EQ(journal.size(), 2u) << "the callback ran once";
}

TEST_F(BeforeAd, WhenNoPopupOpensTheFlowStaysArmedUntilARegisteredPopupNextCloses) {
    beforeAd->popup()->Open();  // already open: it does not qualify
    // The answer 0 does not mean that the flow is finished: the request is kept, and the ad goes
    // out when the open popup closes.
    EXPECT_EQ(s->manager->BeforeInterstitial([&] { journal.push_back("callback"); }), 0);
    EXPECT_TRUE(adsRig.network->Take().empty());
    beforeAd->popup()->Close();
    EXPECT_EQ(adsRig.network->Take(), (Strings{"Show INTERSTITIAL"}));
    adsRig.CloseInterstitial();
    EXPECT_EQ(journal.back(), "callback");
}

// Adding to the largest int would overflow, which is undefined for signed numbers in C++, so the
// counters must stop there. The popup with a step of 1 makes the condition check run at that limit
// too.
TEST(RemotePopups, CountersStoredAtTheTopOfTheIntRangeStayThereAndAreSavedSo) {
    engine::test::Harness h;
    const int top = std::numeric_limits<int>::max();
    engine::Prefs::SetInt(Manager::SESSION_COUNT_PPKEY, top);
    engine::Prefs::SetInt(Manager::GAMES_PLAYED_PPKEY, top);
    Scheduler s(h,
                OnePopup("Often", R"({"game_moment": "game_finish", "games_played": 1, "games_step": 1})"));
    s.Ready();
    EXPECT_EQ(s.manager->sessionCount(), top);
    s.manager->GameFinished(1);
    s.manager->GameFinished(5);
    EXPECT_EQ(s.manager->gamesPlayedCount(), top);
    engine::Engine::Shutdown();
    EXPECT_EQ(engine::Prefs::GetInt(Manager::SESSION_COUNT_PPKEY), top);
    EXPECT_EQ(engine::Prefs::GetInt(Manager::GAMES_PLAYED_PPKEY), top);
}

TEST(RemotePopups, HugeFieldsAreHeldToAnIntAndTooDeepATextIsNotRead) {
    // Values outside the int range go to the nearest end. 4294967297 is 2^32 + 1, so simply
    // cutting it to 32 bits would give 1, a plausible but wrong limit.
    auto container = Manager::ParseContainer(
        OnePopup("Huge", R"({"session_count": 1e300, "games_step": -1e300, "time_minutes": 4294967297})"));
    ASSERT_TRUE(container);
    ASSERT_EQ(container->popups.size(), 1u);
    auto& c = container->popups[0].anyConditions.at(0);
    EXPECT_EQ(c.session_count, std::numeric_limits<int>::max());
    EXPECT_EQ(c.games_step, std::numeric_limits<int>::min());
    EXPECT_EQ(c.time_minutes, std::numeric_limits<int>::max());

    engine::test::Harness h;
    // A parser that recurses once per bracket could run out of stack at this depth. The text must
    // be refused with the ordinary read error, not end the program.
    const int depth = 100000;
    // The remote value is a text (a string in the profile) holding the deep JSON.
    Scheduler s(h, R"("{\"popups\": )" + std::string(depth, '[') + std::string(depth, ']') + R"(}")");
    s.Ready();
    EXPECT_TRUE(h.log.Contains("[RemoteConfigPopUpsManager] ERROR: JSON can't be read."));
    EXPECT_FALSE(s.manager->IsPopupInJson("Huge"));
}

// The rating prompt opened at the end of a round is still up when the celebration asks for its
// interstitial: the celebration shows it itself, and closing the prompt later shows no second one.
TEST_F(BeforeAd, AnInterstitialShownWhileTheFlowIsArmedDisarmsIt) {
    beforeAd->popup()->Open();
    EXPECT_EQ(s->manager->BeforeInterstitial([&] { journal.push_back("callback"); }), 0);
    EXPECT_TRUE(adsRig.ads->ShowInterstitialAd()) << "the caller shows its own";
    // Raises the network's show event by hand, as the rig does not do it by itself on a show
    // request.
    adsRig.ads->interstitial().OnShowEvent(Quenzibo::test::AdsRig::Info());
    EXPECT_EQ(adsRig.network->Take(), (Strings{"Show INTERSTITIAL"}));
    adsRig.CloseInterstitial();
    EXPECT_EQ(journal, (Strings{"after_ad popup", "callback"})) << "the callback follows that ad";

    // Makes a second ad ready and waits out the gap, so that the empty result below can't be put
    // down to an ad being unavailable.
    adsRig.network->adLoaded[static_cast<std::size_t>(AdFormat::INTERSTITIAL)] = true;
    adsRig.ads->interstitial().OnLoadedEvent(Quenzibo::test::AdsRig::Info());
    h.StepSeconds(1.1f);  // past the gap: another ad could show now
    ASSERT_TRUE(adsRig.ads->WillInterstitialBeShown());
    // Drops the calls recorded so far, leaving only what the two closings cause.
    adsRig.network->Take();
    // An armed flow would fire when a registered popup closes, so both are closed. Two journal
    // entries at the end also show that the callback did not run again.
    afterAd->popup()->Close();
    beforeAd->popup()->Close();
    EXPECT_TRUE(adsRig.network->Take().empty()) << "no ad nobody asked for";
    EXPECT_EQ(journal.size(), 2u);
}
