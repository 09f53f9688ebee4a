/*
 * Boots the app-wide services in a test harness and checks what they leave behind: log lines,
 * recorded SDK events, stored preferences and the state of the service instances. A device
 * profile, given as JSON, sets the conditions of a run, such as country, language, fetch times and
 * failures. Start builds one bare scene around the services' instancer, while StartFromSplash goes
 * through the real build list from the splash on. Both start the platform before registering the
 * templates, and the test then steps the harness clock, so waits are game time. Checks on stored
 * values shut the engine down and open the store again.
 */
#include "app/AppTemplates.hpp"
#include "app/SceneList.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/core/AdsManager.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/init/NetworkManager.hpp"
#include "services/init/PersistentObject.hpp"
#include "services/init/UniqueNamedObject.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

using namespace Tumblewick::App;

namespace {
// A run as main starts one: the default device profile, the app-wide templates, a first scene with
// the services' instancer.
struct AppRun : ::testing::Test {
    // Built with the fixture, so it is there before SetUp and lasts until after TearDown.
    engine::test::Harness h;
    // The roots are set through a static call and so outlive a single test; TearDown puts "assets"
    // back for whatever runs next in the same process.
    void SetUp() override { engine::Resources::SetRoots({TW_CONTENT_DIR, TW_ASSETS_DIR}); }
    void TearDown() override { engine::Resources::SetRoots({"assets"}); }
    // The profile must be started first: filling the ads template reads the ad ids from it, and
    // the mediation key for a device in Russia. The templates must be registered before the scene
    // is built, since its instancer looks them up by name.
    void Start(const sdk::DeviceProfile& profile) {
        sdk::Platform::Start(profile);
        RegisterAppTemplates();
        h.BuildScene(AddAppServicesInstancer, "First");
    }
    // The app as main starts it, from the splash to the start-up scene, where the services exist.
    void StartFromSplash(const sdk::DeviceProfile& profile) {
        // Same order as in Start, but no instancer is added by hand: the scene at build index 1
        // brings its own.
        sdk::Platform::Start(profile);
        RegisterAppTemplates();
        std::string error;
        engine::SceneManager::SetBuildList(BuildList(GameModules(), error).value());
        engine::SceneManager::LoadScene(0);
        // A failed ASSERT returns from this helper only, not from the calling test, so callers
        // still check each service instance they use with their own ASSERT_NE.
        ASSERT_TRUE(
            h.StepUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 10));
        // The wait ends as soon as the scene is active; one more step lets its objects run before
        // the caller asks for the services.
        h.Step();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    // A scene change through the app's covers, until the scene is up and its cover gone.
    void GoTo(const std::string& scene) {
        // Needs the services to exist already, so a test calls it only after StartFromSplash.
        auto* transitioner = Tumblewick::SceneTransitioner::Instance();
        ASSERT_NE(transitioner, nullptr);
        transitioner->TransitionToScene(scene);
        // Waits for both conditions, because the new scene can be active while its cover is still
        // on screen. Returning at the first would let a following GoTo ask for a scene in the
        // middle of a transition.
        ASSERT_TRUE(h.StepUntil([&] { return Active() == scene && !transitioner->IsOnTransition(); }, 20))
            << scene;
    }
};
}  // namespace

TEST_F(AppRun, TenSecondsOnTheDefaultProfileStartTheServicesAndLeaveEventsInTheDataFolder) {
    Start(sdk::DeviceProfile::Default());
    h.StepSeconds(10);
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.StartInitialization]"));
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: PASS"));
    EXPECT_TRUE(h.log.Contains("[SingularManager.Initialize]: PASS"));
    EXPECT_TRUE(h.log.Contains("[NetworkManager.Start] Network is reachable."));
    // No retry line at all means that whatever logs its retries this way passed at its first
    // attempt.
    EXPECT_FALSE(h.log.Contains("RETRY"));
    auto events = sdk::test::Recorded(sdk::Analytics::kEventsFile);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["name"], "session_start");

    // There is no step between sending and reading, so the event has to be in the file by the time
    // Send returns. Checking the last name also shows that nothing was recorded after it.
    Quenzibo::EventManager::Instance()->Send("button_tap",
                                             {{"button_name", "home"}, {"button_screen_name", "menu"}});
    EXPECT_EQ(sdk::test::RecordedNames(sdk::Analytics::kEventsFile).back(), "button_tap");
}

TEST_F(AppRun, AProfileWhoseAnalyticsFailsShowsTheRetryLines) {
    // With -1 the dependency check goes on failing for the whole run. The waits grow from 2 to 4
    // seconds, and the line for the second wait is logged after roughly 2 seconds, so both fit
    // well within the ten.
    Start(sdk::test::TestProfile(R"({"analytics": {"dependencyFailures": -1}})"));
    h.StepSeconds(10);
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: FAIL"));
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: RETRY after 2 seconds"));
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: RETRY after 4 seconds"));
    EXPECT_FALSE(Quenzibo::FirebaseManager::Instance()->IsInitialized());
}

TEST_F(AppRun, LostConnectionIsReportedToAnalytics) {
    Start(sdk::DeviceProfile::Default());
    h.StepSeconds(2);
    // The connection is dropped only after two seconds online, so the network service sees a
    // change from reachable to unreachable rather than starting offline.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The service polls, so the loss is noticed at the next check. The template sets 5 seconds
    // between checks; 5.1 seconds therefore contain at least one, wherever in its period the drop
    // fell.
    h.StepSeconds(Quenzibo::NetworkManager::Instance()->checkSecondsFrequency + 0.1f);
    EXPECT_EQ(sdk::test::RecordedNames(sdk::Analytics::kEventsFile).back(), "no_internet_connection");
}

TEST_F(AppRun, EveryTemplateIsAMarkedPersistentServiceCreatedOncePerRun) {
    Start(sdk::DeviceProfile::Default());
    h.Step();
    // Walks the same list the instancer copies from, so a template added there is covered here
    // without a change to the test. The object found must carry the template's name, as the name
    // is what marks it as already present.
    for (const auto& name : AppTemplateNames()) {
        SCOPED_TRACE(name);
        ASSERT_NE(engine::Resources::LoadTemplate(name), nullptr);
        auto* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<Quenzibo::UniqueNamedObject>(), nullptr);
        EXPECT_NE(go->GetComponent<PersistentObject>(), nullptr);
        EXPECT_EQ(go->scene(), engine::World::Get().persistentScene());
    }
    // Two values are kept across the second scene: the pointer shows that the analytics service
    // was not replaced, and the number of persistent roots shows that no other service was copied
    // a second time.
    auto* firebase = Quenzibo::FirebaseManager::Instance();
    const int kept = engine::World::Get().persistentScene()->rootCount();
    h.BuildScene(AddAppServicesInstancer, "Second");
    h.Step();
    EXPECT_EQ(Quenzibo::FirebaseManager::Instance(), firebase);
    EXPECT_EQ(engine::World::Get().persistentScene()->rootCount(), kept)
        << "the second scene's instancer created nothing";
}

TEST_F(AppRun, OnTheDefaultProfileTheAdsStartOnceConsentHasPassedAndLoadAnInterstitial) {
    Start(sdk::DeviceProfile::Default());
    h.StepSeconds(10);
    EXPECT_TRUE(h.log.Contains("[ConsentManager.Initialize]: PASS"));
    // This line comes from reading the remote ad settings, which happens at the pass of the
    // analytics service.
    EXPECT_TRUE(h.log.Contains("Retrieving AdsInfo"));
    EXPECT_TRUE(h.log.Contains("[AdsManager.StartInitialization]"));
    EXPECT_TRUE(h.log.Contains("[AdsManager.Initialize]: PASS"));
    EXPECT_TRUE(h.log.Contains("[AdsManager.TryEnqueueRequest] TRUE"));
    EXPECT_TRUE(h.log.Contains("[INTERSTITIAL.OnLoadedEvent]"));
    EXPECT_TRUE(h.log.Contains("[CollapsibleBannerManager.Initialize]: PASS"));
    auto* ads = Quenzibo::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->interstitial().loaded());
    // The tag comes from the consent template, which sets it for every run, whatever the country.
    EXPECT_EQ(sdk::MobileAds::requestConfiguration().tagForChildDirectedTreatment,
              sdk::RequestConfiguration::Tag::True);
    // The file also holds events of other kinds, so the first one of kind "request" is picked out.
    // Its unit id shows which format and price level was asked for first.
    auto requests = sdk::test::Recorded(sdk::MobileAds::kEventsFile);
    auto first =
        std::find_if(requests.begin(), requests.end(), [](auto& r) { return r["event"] == "request"; });
    ASSERT_NE(first, requests.end());
    EXPECT_EQ((*first)["unitId"], "ca-app-pub-0000000000000000/tumblewick-interstitial-normal");
}

TEST_F(AppRun, UnderTheDataProtectionRulesTheAdsWaitForThePersonsAnswerToTheConsentDialog) {
    // France puts the device under the rules that call for the form; the default profile passes
    // consent without an answer.
    Start(sdk::test::TestProfile(R"({"device": {"country": "FR"}})"));
    h.StepSeconds(10);
    ASSERT_NE(sdk::ConsentForm::Shown(), nullptr);
    // The gate stops waiting for remote configuration after 10 seconds but has no such limit for
    // consent, so time alone never starts the ads here.
    EXPECT_FALSE(h.log.Contains("[AdsManager.StartInitialization]"));
    sdk::ConsentForm::Shown()->Accept();
    h.StepSeconds(8);
    EXPECT_TRUE(h.log.Contains("[ConsentManager.Initialize]: PASS"));
    EXPECT_TRUE(h.log.Contains("[AdsManager.Initialize]: PASS"));
    // Both restrictions hold even though the person accepted.
    EXPECT_TRUE(sdk::Attribution::dataSharingLimited());
    EXPECT_EQ(sdk::MobileAds::requestConfiguration().tagForUnderAgeOfConsent,
              sdk::RequestConfiguration::Tag::True);
}

TEST_F(AppRun, ASpanishDeviceStartsInSpanishAndSpeaksSpanish) {
    Start(sdk::test::TestProfile(R"({"device": {"language": "Spanish"}})"));
    h.Step(2);
    auto* localization = Quenzibo::Localization::Instance();
    ASSERT_NE(localization, nullptr);
    EXPECT_EQ(localization->language(), engine::SystemLanguage::Spanish);
    EXPECT_EQ(localization->GetText("GAME_XYLOPHONE"), "Xilófono");
    // Looked up by name only; the next check compares it with the clip in the container loaded for
    // the current language.
    auto voice = Quenzibo::LocalizedAssets::Get<engine::AudioClip>("WellDone");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice, Quenzibo::LocalizedAssets::Instance()->container()->Get<engine::AudioClip>("WellDone"));

    Quenzibo::AudioManager::Instance()->PlaySound("click", 1.0f);
    EXPECT_EQ(engine::Mixer::Main().VoiceCount(), 1);
    EXPECT_FALSE(h.log.Contains("Audio asset"));

    EXPECT_FALSE(engine::Prefs::HasKey("Language")) << "nothing was chosen yet";
    // Spanish is already the language in use, yet choosing it is what writes the key. Before this
    // call the language followed the device and nothing was stored.
    localization->SetLanguage(engine::SystemLanguage::Spanish);
    engine::Engine::Shutdown();  // quits as a user would: the store is written
    // Opening the store again reads it from disk, so the next check cannot be met by a value still
    // in memory. A missing key would give -1 instead of 34.
    engine::Prefs::Open(engine::Prefs::path());
    EXPECT_EQ(engine::Prefs::GetInt("Language", -1), 34);
}

TEST_F(AppRun, TheShellsServicesAreAppWide) {
    std::string error;
    // The list has to be set before the services start, because the catalogue offers just the
    // games whose scenes are in it.
    engine::SceneManager::SetBuildList(BuildList(GameModules(), error).value());
    Start(sdk::DeviceProfile::Default());
    h.Step();
    auto* audio = Tumblewick::TWAudioManager::Instance();
    ASSERT_NE(audio, nullptr) << "the audio service is the app's own";
    ASSERT_TRUE(audio->_voiceJuke);
    audio->PlayVoiceSound("WellDone", false);
    EXPECT_TRUE(audio->_voiceJuke->isPlaying());

    auto* catalogue = Tumblewick::GameDataGestor::Instance();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->GameSession(), 1);
    // Of the ten games only those this build can open are offered.
    EXPECT_FALSE(catalogue->playableGames().empty());
    // An index below 0 would mean a game on offer whose scene cannot be loaded.
    for (const Tumblewick::GameDataPtr& game : catalogue->playableGames())
        EXPECT_GE(engine::SceneManager::BuildIndexOf(game->SceneName()), 0) << game->SceneName();
    ASSERT_NE(Tumblewick::EventsLauncher::Instance(), nullptr);

    auto* transitioner = Tumblewick::SceneTransitioner::Instance();
    ASSERT_NE(transitioner, nullptr);
    EXPECT_EQ(transitioner->_transitions.size(), 4u);
    EXPECT_EQ(transitioner->gameObject()->scene(), engine::World::Get().persistentScene());
    EXPECT_FALSE(transitioner->IsOnTransition());
}

// The app as it starts: the splash opens the start-up scene at build index 1, which opens the menu
// under the first cover, shown at once, once consent has passed.
TEST_F(AppRun, FromTheSplashThroughTheStartUpSceneToTheMenuUnderACover) {
    // Subscribed before the splash is loaded, otherwise the first entry of the expected list would
    // be missing.
    std::vector<std::string> activated;
    engine::SceneManager::activeSceneChanged.Add(
        [&](engine::SceneInfo, engine::SceneInfo now) { activated.push_back(now.name); });
    // The start-up scene creates the app-wide services.
    StartFromSplash(sdk::DeviceProfile::Default());
    ASSERT_EQ(engine::SceneManager::NameOf(1), "SystemsLoaderScene");
    auto* transitioner = Tumblewick::SceneTransitioner::Instance();
    auto* loader = Quenzibo::SceneLoader::Instance();
    ASSERT_NE(transitioner, nullptr);
    ASSERT_NE(loader, nullptr);
    bool covered = false;
    // Looks at the cover at the very moment of the change, since afterwards it may already be
    // fading. Each call overwrites the flag, so the last scene change before the check decides.
    loader->OnSceneChange.Add([&](std::string, std::string next) {
        covered = next == "MainMenu" && transitioner->IsOnTransition() &&
                  transitioner->currentAnimation() == transitioner->_transitions.front().get();
    });
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }, 20));
    // The loading scene stands between the start-up scene and the menu, so a change of scene
    // activates two scenes, not one.
    EXPECT_EQ(activated,
              (std::vector<std::string>{"Splash", "SystemsLoaderScene", "LoadingScene", "MainMenu"}));
    EXPECT_TRUE(h.log.Contains("[ConsentManager] Manual Consent Initialization"));
    EXPECT_TRUE(covered);
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 5));
    EXPECT_NE(engine::GameObject::Find("GamesScroll"), nullptr);
}

TEST_F(AppRun, ANotRespondingIncidentIsCountedInTheStoreAndSentToAnalytics) {
    // One incident at 4 seconds, so stepping 5 seconds takes it in.
    Start(sdk::test::TestProfile(R"({"android": {"anrSeconds": [4]}})"));
    h.StepSeconds(5);
    EXPECT_EQ(engine::Prefs::GetInt("bKqdyq7u5zITYibD"), 1);
    auto events = sdk::test::Recorded(sdk::Analytics::kEventsFile);
    auto anr = std::find_if(events.begin(), events.end(), [](auto& e) { return e["name"] == "ANR"; });
    ASSERT_NE(anr, events.end());
    // The parameter is recorded as text, while the store keeps the same count as a number.
    EXPECT_EQ((*anr)["parameters"]["count"], "1");
}

TEST_F(AppRun, InRussiaTheMediationAdapterServesInterstitialsAndTheMobileAdsOneTheRest) {
    // The ads template adds the mediation adapter only for this region and hands it the key from
    // the profile. Banners, interstitials and rewarded videos move to it; app-open ads stay with
    // the mobile-ads adapter, as the two names below show.
    Start(sdk::test::TestProfile(
        R"({"device": {"country": "RU"}, "levelPlay": {"appKey": "lp-app-key-4711"}})"));
    h.StepSeconds(10);
    auto* ads = Quenzibo::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(h.log.Contains("[LEVELPLAY] Initialization SUCCESS. Plugin version: "));
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->interstitial().adsNetwork->NetworkName(), "LEVELPLAY");
    EXPECT_EQ(ads->appOpen().adsNetwork->NetworkName(), "ADMOB");
    EXPECT_TRUE(ads->interstitial().loaded());
    EXPECT_FALSE(h.log.Contains("lp-app-key-4711")) << "the app key stays out of the log";
}

// However long remote configuration takes, the popup scheduler counts this run's session once, in the
// menu, and the count reaches the disk when the app quits.
struct AppRunFetch : AppRun, ::testing::WithParamInterface<const char*> {};

TEST_P(AppRunFetch, TheSchedulerCountsTheSessionOnceWhateverTheRemoteFetchTakes) {
    using Scheduler = Quenzibo::RemoteConfigPopupsManager;
    // Written before the start, as the scheduler reads the count once it exists. This run must
    // turn 4 into 5.
    engine::Prefs::SetInt(Scheduler::SESSION_COUNT_PPKEY, 4);  // four earlier runs
    StartFromSplash(sdk::test::TestProfile(GetParam()));
    auto* scheduler = Scheduler::Instance();
    ASSERT_NE(scheduler, nullptr);
    int starts = 0;
    scheduler->OnMoment[static_cast<int>(Scheduler::GameMoment::start_app)].Add([&](auto) { ++starts; });
    // The wait ends at the first count; the 3 seconds stepped afterwards give a second, unwanted
    // count or start moment time to show up.
    ASSERT_TRUE(h.StepUntil([&] { return scheduler->sessionCount() == 5; }, 20));
    EXPECT_EQ(Active(), "MainMenu");
    h.StepSeconds(3);
    EXPECT_EQ(starts, 1);
    engine::Engine::Shutdown();
    engine::Prefs::Open(engine::Prefs::path());
    EXPECT_EQ(engine::Prefs::GetInt(Scheduler::SESSION_COUNT_PPKEY), 5);
}

// The test runs once for each profile. The fetch times shift the remote pass against the arrival
// in the menu, and the order of those two decides when the session is counted.
INSTANTIATE_TEST_SUITE_P(Fetches, AppRunFetch,
                         ::testing::Values(R"({"analytics": {"fetchSeconds": 0.5}})",
                                           R"({"analytics": {"fetchSeconds": 2}})",
                                           R"({"analytics": {"fetchSeconds": 5}})",
                                           // passes at the third fetch, after retries of 2 and 4 s
                                           R"({"analytics": {"fetchSeconds": 1, "fetchFailures": 2}})"));

TEST_F(AppRun, AReturnFromAGameToTheMenuIsTheBackToMenuMoment) {
    using Scheduler = Quenzibo::RemoteConfigPopupsManager;
    StartFromSplash(sdk::test::TestProfile(R"({"analytics": {"fetchSeconds": 3}})"));
    auto* scheduler = Scheduler::Instance();
    ASSERT_NE(scheduler, nullptr);
    int backs = 0;
    scheduler->OnMoment[static_cast<int>(Scheduler::GameMoment::back_to_menu)].Add([&](auto) { ++backs; });
    // The store starts without a count, so 1 marks this run's session as counted. Only then is the
    // number of returns meaningful.
    ASSERT_TRUE(h.StepUntil([&] { return scheduler->sessionCount() == 1; }, 20));
    EXPECT_EQ(backs, 0) << "the first arrival in the menu is the app's start";
    GoTo("ShapeSorter");
    GoTo("MainMenu");
    EXPECT_EQ(backs, 1);
}

// A remote fetch that outlasts the ads' start-up wait: the ads start on the defaults, and the ad-free
// phase of the settings that arrive later still holds.
TEST_F(AppRun, AdSettingsThatArriveAfterTheAdsStartedStillGiveTheirAdFreePhase) {
    // 12 seconds of fetching outlast the 10 seconds the gate allows. The ads therefore start at
    // about 10 seconds, within the limit of 15 below, and the settings follow about 2 seconds
    // later, within the limit of 5.
    Start(sdk::test::TestProfile(
        R"({"analytics": {"fetchSeconds": 12}, "remoteConfig": {"AdSettings": {"TimeNoAds": 300}}})"));
    auto* ads = Quenzibo::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(
        h.StepUntil([&] { return ads->initializationStatus() != Quenzibo::InitializationStatus::NONE; }, 15));
    EXPECT_FALSE(Quenzibo::FirebaseManager::Instance()->IsInitialized());
    EXPECT_EQ(ads->CurrentAdPhase(), Quenzibo::AdPhase::NORMAL_CPM) << "the defaults, for now";
    ASSERT_TRUE(h.StepUntil([] { return Quenzibo::FirebaseManager::Instance()->IsInitialized(); }, 5));
    EXPECT_TRUE(h.log.Contains("Retrieving AdsInfo"));
    // The phase is decided again when the settings arrive, although the ads are already running:
    // about 12 seconds into the run, the ad-free time of 300 is far from over.
    EXPECT_EQ(ads->CurrentAdPhase(), Quenzibo::AdPhase::NO_ADS);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
}
