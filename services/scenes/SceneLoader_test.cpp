/*
 * Runs SceneLoader, LoadingScreen and ButtonLoadScene in a simulated engine with a small build
 * list. The Loading fixture records what the loader's events report; Screens adds a loading screen
 * with a journal of openings and closings, and AfterInterstitial adds an ads rig. Most tests make
 * a request, step until the loader is idle, and compare the records with the expected order.
 */
#include "services/scenes/SceneLoader.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "services/scenes/ButtonLoadScene.hpp"
#include "services/scenes/LoadingScreen.hpp"
#include "services/testing/AdsRig.hpp"
#include "services/testing/SceneRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::SceneRig;
using Strings = std::vector<std::string>;

namespace {
// Collects scene changes as "from>to", the number of announced arrivals, and each progress value
// in the order it came.
struct Loading : ::testing::Test {
    engine::test::Harness h;
    SceneRig rig;
    Strings changes;
    int loaded = 0;
    std::vector<float> progress;

    // The extra function adds objects to the rig before the scene runs; the recording handlers go
    // on afterwards, because they need the loader that rig.Start creates.
    void Start(std::function<void(SceneRig&)> extra = {}) {
        rig.Start({"Start", "LoadingScene", "A", "B"}, std::move(extra));
        rig.loader->OnSceneChange.Add(
            [this](std::string from, std::string to) { changes.push_back(from + ">" + to); });
        rig.loader->OnSceneLoaded.Add([this] { ++loaded; });
        rig.loader->OnSceneLoadProgress.Add([this](float p) { progress.push_back(p); });
        h.Step();
    }
    // The loader clears the pending name on arrival, so an empty name marks the end of a load.
    bool Idle() const { return rig.loader->currentLoadingScene().empty(); }
};
}  // namespace

TEST_F(Loading, ALoadPassesTheLoadingSceneAndReportsTheTargetsProgressAndArrival) {
    Start();
    EXPECT_TRUE(rig.loader->LoadScene("A"));
    // Checked before any step: the change is announced inside LoadScene itself.
    EXPECT_EQ(changes, (Strings{">A"})) << "the splash's scene was not loaded by the loader";
    EXPECT_TRUE(h.log.Contains("Start loading A"));
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(rig.activated, (Strings{"Start", "LoadingScene", "A"}));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(rig.loader->loadedScene(), "A");
    EXPECT_TRUE(h.log.Contains("End loading A"));
    ASSERT_FALSE(progress.empty());
    // The values never fall back, as they could if the loading scene's own progress were mixed in.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The last report comes before the load is done, so no closing 1 is expected.
    EXPECT_LE(progress.back(), 0.9f);

    EXPECT_TRUE(rig.loader->LoadScene("B"));
    EXPECT_EQ(changes.back(), "A>B");
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(SceneRig::Active(), "B");
}

// Goes through the three refusals in turn: a scene on its way, a scene already loaded, and a name
// that is not in the build list. None of them may add a change, an arrival or an activated scene
// to those of the one accepted load.
TEST_F(Loading, RefusedRequestsChangeNothing) {
    Start();
    ASSERT_TRUE(rig.loader->LoadScene("A"));
    EXPECT_FALSE(rig.loader->LoadScene("A"));
    EXPECT_TRUE(h.log.Contains("Loading scene that is currently being loaded: A"));
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_FALSE(rig.loader->LoadScene("A"));
    EXPECT_TRUE(h.log.Contains("Loading scene that is currently loaded: A"));
    EXPECT_FALSE(rig.loader->LoadScene("Nowhere"));
    EXPECT_TRUE(h.log.Contains("[SceneLoader.LoadScene] Scene 'Nowhere' is not in the build list"));
    h.StepSeconds(1);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(rig.activated, (Strings{"Start", "LoadingScene", "A"}));
}

// A second request while the first loads takes over; whichever stage the first had reached, the
// loader ends on the last scene asked for, announces only its arrival and never misnames what is
// loaded.
TEST(LoadingOverlap, ANewerRequestTakesOverWithoutCorruptingTheLoadedScene) {
    struct Case {
        float after;    // seconds from the first request to the second
        bool aArrives;  // the first target's own load had begun by then
    };
    // At 0 and 0.1 s the first request is still at the loading scene, so stopping its routine
    // means A never loads. At 0.3 s A's own load has begun and cannot be called back: A arrives,
    // is noted, and B follows.
    for (auto [after, aArrives] : {Case{0, false}, Case{0.1f, false}, Case{0.3f, true}}) {
        SCOPED_TRACE(after);
        engine::test::Harness fresh;
        SceneRig scenes;
        int arrivals = 0;
        scenes.Start();
        scenes.loader->OnSceneLoaded.Add([&] { ++arrivals; });
        fresh.Step();
        ASSERT_TRUE(scenes.loader->LoadScene("A"));
        fresh.StepSeconds(after);
        ASSERT_TRUE(scenes.loader->LoadScene("B"));
        ASSERT_TRUE(fresh.StepUntil([&] { return scenes.loader->currentLoadingScene().empty(); }, 5));
        // A few more frames give a late arrival the chance to upset the result.
        fresh.Step(3);
        EXPECT_EQ(SceneRig::Active(), "B");
        EXPECT_EQ(scenes.loader->loadedScene(), "B");
        EXPECT_EQ(arrivals, 1);
        bool arrived =
            std::find(scenes.activated.begin(), scenes.activated.end(), "A") != scenes.activated.end();
        EXPECT_EQ(arrived, aArrives);
        EXPECT_EQ(fresh.log.Contains("[SceneLoader] A arrived while B is being loaded"), aArrives);
        // Refusing B and accepting A shows that the loader holds B as the loaded scene, even in
        // the case where A came in between.
        EXPECT_FALSE(scenes.loader->LoadScene("B"));
        EXPECT_TRUE(scenes.loader->LoadScene("A"));
    }
}

namespace {
// Each journal entry of the screen names the active scene, which shows on which side of the scene
// change it opened or closed.
struct Screens : Loading {
    LoadingScreen* screen = nullptr;
    engine::Text* label = nullptr;
    engine::Image* bar = nullptr;
    Strings journal;

    void Build(float delay) {
        Start([&](SceneRig& r) {
            auto* canvas = engine::test::MakeCanvas("LoadingCanvas");
            // Placed under the rig's services, where the screen outlives the scene change: it has
            // to close while A is already active.
            canvas->SetParent(r.services);
            screen = canvas->AddComponent<LoadingScreen>();
            screen->startLoadingDelay = delay;
            bar = engine::test::MakeRect("Bar", canvas, {0, 0, 200, 20})->GetComponent<engine::Image>();
            label = engine::test::MakeRect("Percent", canvas, {0, 40, 200, 40}, false)
                        ->AddComponent<engine::Text>();
            screen->progressImage = bar;
            screen->progressText = label;
            screen->OnOpen.Add([this] { journal.push_back("open " + SceneRig::Active()); });
            screen->OnClose.Add([this] { journal.push_back("close " + SceneRig::Active()); });
            r.loader->loadingScreens.push_back(screen);
        });
        rig.loader->OnLoadingScreenOpen.Add([this] { journal.push_back("loader open"); });
        rig.loader->OnLoadingScreenClose.Add([this] { journal.push_back("loader close"); });
    }
};
}  // namespace

// With a delay of 0.5 s, nothing has changed after 0.45 s and the load has started by 0.55 s. The
// screen opens while Start is active and closes with A active.
TEST_F(Screens, AScreenOpensAtOnceLoadsAfterItsDelayAndClosesOnArrival) {
    Build(0.5f);
    float asked = engine::Time::time();
    rig.loader->LoadScene("A", 0);
    // The test's handler was added in Build and the loader's only on use, hence the screen's own
    // entry comes first.
    EXPECT_EQ(journal, (Strings{"open Start", "loader open"}));
    EXPECT_EQ(rig.loader->loadingScreenIdx(), 0);
    h.StepSeconds(0.45f);
    EXPECT_TRUE(changes.empty());
    h.StepSeconds(0.1f);
    ASSERT_EQ(changes, (Strings{">A"}));
    EXPECT_NEAR(engine::Time::time() - asked, 0.55f, 0.02f);
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(journal, (Strings{"open Start", "loader open", "close A", "loader close"}));
    EXPECT_EQ(rig.loader->loadingScreenIdx(), -1);
    // The fill keeps the last progress it was given; closing does not reset it.
    EXPECT_GT(bar->fillAmount, 0.5f);
    EXPECT_EQ(label->text.back(), '%');
}

TEST_F(Screens, AScreenWhoseLoadIsRefusedClosesInsteadOfCoveringTheGameForEver) {
    Build(0.2f);
    ASSERT_TRUE(rig.loader->LoadScene("A"));
    // Opens the screen at once although A is already on its way; the refusal comes only when the
    // delay of 0.2 s is over.
    rig.loader->LoadScene("A", 0);
    h.StepSeconds(0.3f);
    // Start is still active at the close, so it was the refusal that closed the screen and not the
    // arrival of A.
    EXPECT_EQ(journal, (Strings{"open Start", "loader open", "close Start", "loader close"}));
    EXPECT_EQ(rig.loader->loadingScreenIdx(), -1);
}

TEST_F(Screens, TheProgressTextFollowsItsFormatAndABadFormatShowsTheBareNumber) {
    Build(0);
    struct Case {
        std::string format, shown;
        bool reported;
    };
    // The first two formats are usable. The other three fail in different ways, by asking for a
    // second value, by leaving the brace open and by having no number, and all fall back to the
    // bare 45.
    for (const Case& c :
         {Case{"{0:0}%", "45%", false}, Case{"Loading... {0:0.0}", "Loading... 45.0", false},
          Case{"{0:0} of {1}", "45", true}, Case{"{0:0%", "45", true}, Case{"{x}", "45", true}}) {
        SCOPED_TRACE(c.format);
        screen->progressTextFormat = c.format;
        int before = h.log.Count("[LoadingScreen.ShowProgress]");
        // The event is raised by hand, so the value is exact and no load is needed. The second
        // call checks that a bad format is logged once, not once per report.
        rig.loader->OnSceneLoadProgress.Invoke(0.45f);
        rig.loader->OnSceneLoadProgress.Invoke(0.45f);
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(h.log.Count("[LoadingScreen.ShowProgress]") - before, c.reported ? 1 : 0);
    }
}

// The button keeps its defaults, no ad and no loading screen, so the click takes the plain
// LoadScene path.
TEST_F(Loading, AButtonLoadsItsScene) {
    engine::Button* button = nullptr;
    Start([&](SceneRig&) {
        auto* canvas = engine::test::MakeCanvas();
        auto* go = engine::test::MakeRect("Go", canvas, {0, 0, 200, 200});
        button = go->AddComponent<engine::Button>();
        auto* loadB = go->AddComponent<ButtonLoadScene>();
        loadB->button = button;
        loadB->sceneName = "B";
    });
    h.Step();
    h.Tap("Go");
    EXPECT_EQ(changes, (Strings{">B"}));
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(SceneRig::Active(), "B");
}

namespace {
struct AfterInterstitial : Loading {
    Quenzibo::test::AdsRig adsRig;
    // Leaves an interstitial loaded and ready; a test that wants none calls Start itself.
    void Build() {
        Start([&](SceneRig& r) { adsRig.Add(r.services); });
        adsRig.LoadInterstitial(h);
    }
};
}  // namespace

TEST_F(AfterInterstitial, TheLoadWaitsForTheInterstitialToCloseAndRefusesTheSameSceneMeanwhile) {
    Build();
    ASSERT_TRUE(adsRig.ads->WillInterstitialBeShown());
    EXPECT_TRUE(rig.loader->LoadSceneAfterInterstitial("A"));
    EXPECT_EQ(adsRig.network->Take(), (Strings{"Show INTERSTITIAL"}));
    h.StepSeconds(2);
    EXPECT_TRUE(changes.empty()) << "nothing loads while the ad shows";
    // The pending name was stored before the ad, which is why the same scene is refused although
    // no load has begun.
    EXPECT_FALSE(rig.loader->LoadScene("A"));
    EXPECT_TRUE(h.log.Contains("Loading scene that is currently being loaded: A"));
    adsRig.CloseInterstitial();
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(changes, (Strings{">A"}));
    EXPECT_EQ(SceneRig::Active(), "A");
}

// A failed show must end the wait just as a close does; otherwise the loader would never become
// idle and StepUntil would run out.
TEST_F(AfterInterstitial, AFailedShowLetsTheLoadGoOn) {
    Build();
    ASSERT_TRUE(rig.loader->LoadSceneAfterInterstitial("A"));
    h.Step();
    adsRig.FailInterstitialShow();
    ASSERT_TRUE(h.StepUntil([&] { return Idle(); }, 5));
    EXPECT_EQ(SceneRig::Active(), "A");
}

TEST_F(AfterInterstitial, WithoutAnInterstitialToShowTheLoadStartsAtOnce) {
    // The ads service is present but has no interstitial loaded, so the fallback in the loader is
    // taken, not the branch for a missing service.
    Start([&](SceneRig& r) { adsRig.Add(r.services); });
    EXPECT_FALSE(adsRig.ads->WillInterstitialBeShown());
    EXPECT_TRUE(rig.loader->LoadSceneAfterInterstitial("B"));
    // The change is there without a single step, so the load did not wait for anything.
    EXPECT_EQ(changes, (Strings{">B"}));
    auto calls = adsRig.network->Take();
    // Counts the show calls alone, as the ads rig may have recorded others.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Show INTERSTITIAL"), 0);
}
