/*
 * Exercises the manager's start sequence against an SDK whose delays and failures come from the
 * JSON profile given to the scene. The tests advance time by frames or seconds and look at three
 * traces: the recorded events, the consent calls and the log. Since the waits add up from check to
 * fetch to retry, the step lengths are chosen to land between those moments, so changing a delay
 * in a profile means changing the steps after it.
 */
#include "services/analytics/FirebaseManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "sdk/Analytics.hpp"
#include "services/testing/AnalyticsScene.hpp"

using namespace Quenzibo;
using Quenzibo::test::AnalyticsScene;
using sdk::ConsentStatus;
using sdk::ConsentType;
using sdk::test::RecordedNames;

namespace {
// Logs an event from its creation step, before any service has started.
struct EarlySender : engine::Component {
    void Awake() override { FirebaseManager::Instance()->LogEvent("early"); }
};

std::vector<std::string> Names() {
    return RecordedNames(sdk::Analytics::kEventsFile);
}
}  // namespace

TEST(FirebaseManager, EventsSentBeforeTheFirstCheckAnswersAreFlushedInOrderBeforeTheFetch) {
    engine::test::Harness h;
    AnalyticsScene scene(h, R"({"analytics": {"dependencySeconds": 1, "fetchSeconds": 1},
                                "remoteConfig": {"MenuGamesOrder": "Market,Xylophone"}})");
    // EarlySender logs while its component is being created, so "early" must enter the queue ahead
    // of "second".
    engine::GameObject::Create("early")->AddComponent<EarlySender>();
    scene.firebase->LogEvent("second", {{"n", std::int64_t{2}}});
    // The check answers at 1 s and the fetch one second later. The steps stop at 0.9 s (still
    // queued), 1.1 s (flushed, fetch running) and 2.2 s (passed).
    h.StepSeconds(0.9f);
    EXPECT_TRUE(Names().empty()) << "held back until the dependency check answers";
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.StartInitialization]"));
    h.StepSeconds(0.2f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"session_start", "early", "second"}));
    EXPECT_TRUE(h.log.Contains("[Quenzibo.FirebaseManager] Initializing Remote Config..."));
    scene.firebase->LogEvent("live");
    EXPECT_EQ(Names().back(), "live") << "after the check, events go straight to the SDK";
    // Logging works before PASS; only the remote values have to wait for the fetch.
    EXPECT_FALSE(scene.firebase->IsInitialized());
    EXPECT_EQ(scene.firebase->GetValue("MenuGamesOrder"), "") << "nothing fetched yet";
    h.StepSeconds(1.1f);
    EXPECT_TRUE(scene.firebase->IsInitialized());
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: PASS"));
    EXPECT_EQ(scene.firebase->GetValue("MenuGamesOrder"), "Market,Xylophone");
    EXPECT_EQ(scene.firebase->GetValue("popups"), "")
        << "a missing key reads empty; readers keep their defaults";
}

// The check answers at 0.5 s and fails, the retry starts about 2 s later and its check takes
// another 0.5 s, ending near 3 s. The steps stop at 0.6, 2.7 and 3.2 s, so the second falls inside
// the retry's check.
TEST(FirebaseManager, UnavailableDependenciesStillFlushTheQueueThenFailAndRetry) {
    engine::test::Harness h;
    AnalyticsScene scene(
        h, R"({"analytics": {"dependencySeconds": 0.5, "dependencyFailures": 1, "fetchSeconds": 0}})");
    scene.firebase->LogEvent("queued");
    h.StepSeconds(0.6f);
    // The queue is flushed whatever the answer, but session_start is missing here: it shows up
    // after the retry's successful check, ahead of the event held back meanwhile.
    EXPECT_EQ(Names(), std::vector<std::string>{"queued"});
    EXPECT_TRUE(
        h.log.Contains("[FirebaseManager.Initialize] Could not resolve all dependencies: Unavailable"));
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: FAIL"));
    EXPECT_TRUE(h.log.Contains("[FirebaseManager.Initialize]: RETRY after 2 seconds"));
    // DependenciesChecked returns on failure before it reaches the fetch.
    EXPECT_FALSE(h.log.Contains("Initializing Remote Config"));
    EXPECT_EQ(scene.firebase->initializationStatus(), InitializationStatus::FAIL);

    h.StepSeconds(2.1f);  // the retry's dependency check is running: events are held back again
    scene.firebase->LogEvent("during retry");
    EXPECT_EQ(Names(), std::vector<std::string>{"queued"});
    h.StepSeconds(0.5f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"queued", "session_start", "during retry"}));
    EXPECT_TRUE(scene.firebase->IsInitialized());
}

TEST(FirebaseManager, AFetchThatFailsThreeTimesIsRetriedAfterTwoFourAndEightSecondsWithNewChecks) {
    engine::test::Harness h;
    AnalyticsScene scene(h, R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0, "fetchFailures": 3},
                                "remoteConfig": {"popups": "{}"}})");
    std::vector<float> failedAt;
    scene.firebase->OnInitializationFail.Add([&] { failedAt.push_back(engine::Time::time()); });
    // The waits of 2, 4 and 8 s add up to 14 s, so 20 s covers all four attempts.
    h.StepSeconds(20);
    ASSERT_EQ(failedAt.size(), 3u);
    // Each attempt takes two frames: the dependency answer, then the fetch answer.
    const float frames = 2 * engine::test::Harness::kDelta;
    EXPECT_NEAR(failedAt[1] - failedAt[0], 2 + frames, 0.02f);
    // The third wait, 8 s, ends in a pass and so leaves no entry in failedAt; the log check below
    // covers it.
    EXPECT_NEAR(failedAt[2] - failedAt[1], 4 + frames, 0.02f);
    // Three failed attempts and the one that passes.
    EXPECT_EQ(h.log.Count("[FirebaseManager.StartInitialization]"), 4);
    EXPECT_EQ(h.log.Count("[Quenzibo.FirebaseManager] Initializing Remote Config..."), 4)
        << "every retry runs a new dependency check";
    EXPECT_EQ(h.log.Count("RemoteConfig status: Failure\nFailure Reason:Error"), 3);
    EXPECT_TRUE(h.log.Contains("RETRY after 8 seconds"));
    EXPECT_TRUE(scene.firebase->IsInitialized());
    EXPECT_EQ(scene.firebase->GetValue("popups"), "{}");
}

TEST(FirebaseManager, APendingFetchFailsWithoutAReason) {
    engine::test::Harness h;
    AnalyticsScene scene(
        h,
        R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0, "fetchFailures": -1, "fetchFailure": "Pending"}})");
    h.Step(3);
    // Fetched adds the reason line only for the Failure status. Any other status but Success fails
    // the attempt with the status line alone.
    EXPECT_TRUE(h.log.Contains("RemoteConfig status: Pending"));
    EXPECT_FALSE(h.log.Contains("Failure Reason"));
    EXPECT_EQ(scene.firebase->initializationStatus(), InitializationStatus::FAIL);
}

TEST(FirebaseManager, ConsentSettingsDenyAdUseOfDataWhileChildDirectedTreatmentIsOn) {
    struct Case {
        const char* what;
        AnalyticsConsent consent;
        ConsentStatus analytics, adStorage, adUserData, adPersonalization;
    };
    const auto G = ConsentStatus::Granted, D = ConsentStatus::Denied;
    // The braces fill AnalyticsConsent by position, childDirected last. The fourth row alternates
    // the flags so that a setting passed to its neighbour's consent type would show.
    const Case cases[] = {
        {"before the consent service answers", AnalyticsConsent{}, G, D, D, D},
        {"all granted, child-directed", {true, true, true, true, true}, G, D, D, D},
        {"all granted, not child-directed", {true, true, true, true, false}, G, G, G, G},
        {"some granted, not child-directed", {false, true, false, true, false}, D, G, D, G},
        {"all denied, child-directed", {false, false, false, false, true}, D, D, D, D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::Harness h;
        AnalyticsScene scene(h);
        scene.firebase->SetConsent(c.consent);  // before the dependency check: applied when it answers
        // Without a successful check dependenciesAvailable_ is still false, so the choice is only
        // stored.
        EXPECT_TRUE(sdk::Analytics::consentCalls().empty());
        h.Step(2);
        const auto& calls = sdk::Analytics::consentCalls();
        ASSERT_EQ(calls.size(), 4u) << "four separate calls";
        const std::pair<ConsentType, ConsentStatus> expected[] = {
            {ConsentType::AnalyticsStorage, c.analytics},
            {ConsentType::AdStorage, c.adStorage},
            {ConsentType::AdUserData, c.adUserData},
            {ConsentType::AdPersonalization, c.adPersonalization}};
        // The order of the calls is checked too, so reordering them in ApplyConsent breaks this
        // test.
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(calls[i].size(), 1u) << "one entry per call";
            EXPECT_EQ(calls[i].begin()->first, expected[i].first) << "call " << i;
            EXPECT_EQ(calls[i].begin()->second, expected[i].second) << sdk::Name(expected[i].first);
        }
    }
}

TEST(FirebaseManager, AConsentOutcomeAfterTheCheckAppliesAtOnceAndAgainAfterEveryCheck) {
    engine::test::Harness h;
    AnalyticsScene scene(h,
                         R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0, "fetchFailures": 1}})");
    h.Step(2);
    EXPECT_EQ(sdk::Analytics::consent(ConsentType::AdStorage), ConsentStatus::Denied);
    scene.firebase->SetConsent({true, true, true, true, false});
    // Four calls from the first check and four from this SetConsent.
    EXPECT_EQ(sdk::Analytics::consentCalls().size(), 8u);
    EXPECT_EQ(sdk::Analytics::consent(ConsentType::AdStorage), ConsentStatus::Granted);
    scene.firebase->SetConsent({false, false, false, false, true});
    h.StepSeconds(2.2f);  // the fetch failed; the retry's check applies the settings again
    EXPECT_TRUE(scene.firebase->IsInitialized());
    // The second SetConsent made it 12 and the retry's check adds the last four.
    EXPECT_EQ(sdk::Analytics::consentCalls().size(), 16u);
    EXPECT_EQ(sdk::Analytics::consent(ConsentType::AnalyticsStorage), ConsentStatus::Denied);
    EXPECT_EQ(sdk::Analytics::consent(ConsentType::AdPersonalization), ConsentStatus::Denied);
}

TEST(FirebaseManager, ADestroyedManagerIgnoresTheSdksLateAnswers) {
    engine::test::Harness h;
    AnalyticsScene scene(h, R"({"analytics": {"dependencySeconds": 1}})");
    h.Step();
    // The check is still pending here, as it takes 1 s and one frame has passed; its answer falls
    // due during the 3 s below and finds the handle empty.
    engine::Object::Destroy(scene.firebase->gameObject());
    h.StepSeconds(3);
    EXPECT_FALSE(h.log.Contains("Initializing Remote Config"));
    EXPECT_EQ(FirebaseManager::Instance(), nullptr);
}
