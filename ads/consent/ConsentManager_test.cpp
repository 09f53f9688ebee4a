/*
 * Runs the consent step against a scripted platform and checks the state it settles in. Where an
 * adapter is present, a JSON profile sets the platform's answers; the test then starts the step
 * and moves the harness on until a status, a form or a log line can be checked. For held and
 * reopened forms the test itself plays the person by calling Accept or Decline. The last test goes
 * on to the attribution flags derived from the outcome, so it waits for the pass first.
 */
#include "ads/consent/ConsentManager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ads/consent/SetSingularLimitDataSharing.hpp"
#include "ads/testing/AdmobScene.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/ConsentInformation.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdmobScene;

namespace {
bool Granted(sdk::ConsentType type) {
    return sdk::Analytics::consent(type) == sdk::ConsentStatus::Granted;
}
}  // namespace

// A pass does not mean that the person agreed: the declined row passes too, and differs from the
// accepted one only in what analytics may store.
TEST(ConsentManager, TheConsentStepPassesOrFailsByWhatThePlatformAnswersAndThePersonChooses) {
    struct Case {
        const char* name;
        const char* consent;  // the profile's consent section
        bool storedChoice;    // an earlier run stored an acceptance
        InitializationStatus result;
        bool underGDPR;
        bool formShown;
        bool analyticsStorage;  // what the analytics service may then store
    };
    using S = InitializationStatus;
    // The two update-error rows differ only in the code: 3 passes without a form, 2 fails. In the
    // failing rows the last column is not checked.
    const Case cases[] = {
        {"outside the rules", R"({"geography": "NotEEA"})", false, S::PASS, false, false, true},
        {"accepted", R"({"geography": "EEA", "answer": "accept", "answerSeconds": 1})", false, S::PASS, true,
         true, true},
        {"declined", R"({"geography": "EEA", "answer": "decline", "answerSeconds": 1})", false, S::PASS, true,
         true, false},
        {"chosen on an earlier run", R"({"geography": "EEA"})", true, S::PASS, true, false, true},
        {"publisher misconfiguration", R"({"geography": "EEA", "updateFailures": 1, "updateErrorCode": 3})",
         false, S::PASS, false, false, true},
        {"other update error", R"({"geography": "EEA", "updateFailures": 1, "updateErrorCode": 2})", false,
         S::FAIL, false, false, true},
        {"form needed but not loaded", R"({"geography": "EEA", "formLoadFailures": 1})", false, S::FAIL, true,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::Harness h;
        // The earlier scene is gone when this block closes, but its acceptance outlasts it, so the
        // scene below passes without showing a form.
        if (c.storedChoice) {
            AdmobScene earlier(
                h, {.profile = std::string(R"({"consent": {"geography": "EEA", "answer": "accept"}})")});
            earlier.consent->StartInitialization();
            ASSERT_TRUE(h.StepUntil([&] { return earlier.consent->IsInitialized(); }, 10));
        }
        AdmobScene scene(h, {.profile = std::string(R"({"consent": )") + c.consent + "}"});
        bool formSeen = false;
        scene.consent->StartInitialization();
        // Stops at a failure as well as a pass, because a failed step is retried: waiting for a
        // pass alone would let the retry hide the single scripted failure. A step that never
        // settles is caught by the status check below.
        h.StepUntil(
            [&] {
                // Latched, because an answered form may be gone by the time the status settles.
                formSeen = formSeen || sdk::ConsentForm::Shown();
                return scene.consent->initializationStatus() == S::PASS ||
                       scene.consent->initializationStatus() == S::FAIL;
            },
            10);
        EXPECT_EQ(scene.consent->initializationStatus(), c.result);
        EXPECT_EQ(scene.consent->isUserUnderGDPR(), c.underGDPR);
        EXPECT_EQ(formSeen, c.formShown);
        if (c.result == S::PASS) {
            EXPECT_EQ(Granted(sdk::ConsentType::AnalyticsStorage), c.analyticsStorage);
            EXPECT_FALSE(Granted(sdk::ConsentType::AdPersonalization));  // child-directed ads never are
        }
    }
}

TEST(ConsentManager, UpdateErrorsAreLoggedWithTheirCodeAndAFailureIsRetried) {
    engine::test::Harness h;
    AdmobScene scene(h, {.profile = R"({"consent": {"updateFailures": 1, "updateErrorCode": 2}})"});
    scene.consent->StartInitialization();
    // One second is enough for the failure to arrive and stays short of the two-second retry; the
    // three further seconds below carry the clock past it.
    h.StepSeconds(1);
    EXPECT_TRUE(h.log.Contains(
        "Error updating consent info. Error code: 2. Error msg:Consent information update failed."));
    EXPECT_TRUE(h.log.Contains("Error 2: Unkown"));
    EXPECT_TRUE(h.log.Contains("[ConsentManager.Initialize]: RETRY after 2 seconds"));
    h.StepSeconds(3);
    EXPECT_TRUE(scene.consent->IsInitialized());

    engine::test::Harness h2;
    AdmobScene misconfigured(h2, {.profile = R"({"consent": {"updateFailures": 1, "updateErrorCode": 3}})"});
    misconfigured.consent->StartInitialization();
    h2.StepSeconds(1);
    EXPECT_TRUE(h2.log.Contains("Error 3: Publishers misconfig. Initialize Ad System"));
    EXPECT_TRUE(misconfigured.consent->IsInitialized());
}

TEST(ConsentManager, AHeldFirstFormAppearsOnlyWhenTheStartUpSceneReleasesItWhicheverComesFirst) {
    for (bool releaseFirst : {false, true}) {
        SCOPED_TRACE(releaseFirst ? "released before the form loaded" : "form loaded before the release");
        engine::test::Harness h;
        // The profile has no answer, so the form stays up until the test accepts it.
        AdmobScene scene(h, {.profile = R"({"consent": {"geography": "EEA"}})", .manualConsentShow = true});
        scene.consent->StartInitialization();
        if (releaseFirst) scene.consent->ManualConsentFormToInitialize();
        h.StepSeconds(2);
        // The loop variable is also the expected value: after two seconds the form is up only if
        // the release came first; otherwise it is still held.
        EXPECT_EQ(sdk::ConsentForm::Shown() != nullptr, releaseFirst);
        if (!releaseFirst) {
            scene.consent->ManualConsentFormToInitialize();
            EXPECT_TRUE(h.log.Contains("[ConsentManager] Manual Consent Initialization"));
            h.Step(3);
        }
        ASSERT_TRUE(sdk::ConsentForm::Shown());
        EXPECT_TRUE(scene.consent->allowToShowConsentForm());
        sdk::ConsentForm::Shown()->Accept();
        ASSERT_TRUE(h.StepUntil([&] { return scene.consent->IsInitialized(); }, 2));
    }
}

TEST(ConsentManager, ReleasingAFormAlreadyOnScreenLeavesItUpAndTheStepRunning) {
    engine::test::Harness h;
    AdmobScene scene(h, {.profile = R"({"consent": {"geography": "EEA"}})"});
    scene.consent->StartInitialization();
    h.StepSeconds(2);
    ASSERT_TRUE(sdk::ConsentForm::Shown());
    scene.consent->ManualConsentFormToInitialize();  // the start-up scene's call comes after it
    h.StepSeconds(1);
    ASSERT_TRUE(sdk::ConsentForm::Shown());
    // Still pending, because the extra release must neither close the form nor count as an answer;
    // the step ends with the decline below, which passes too.
    EXPECT_EQ(scene.consent->initializationStatus(), InitializationStatus::PENDING);
    sdk::ConsentForm::Shown()->Decline();
    ASSERT_TRUE(h.StepUntil([&] { return scene.consent->IsInitialized(); }, 2));
}

TEST(ConsentManager, ThePrivacyOptionsOpenTheFormAgainWithoutTouchingTheServicesStatus) {
    engine::test::Harness h;
    AdmobScene scene(
        h, {.profile = R"({"consent": {"geography": "EEA", "answer": "accept", "answerSeconds": 0.5}})"});
    scene.consent->StartInitialization();
    ASSERT_TRUE(h.StepUntil([&] { return scene.consent->IsInitialized(); }, 5));
    EXPECT_TRUE(scene.consent->isConsentFormModificationEnabled());
    scene.consent->ShowConsentForm();
    ASSERT_TRUE(h.StepUntil([] { return sdk::ConsentForm::Shown() != nullptr; }, 2));
    sdk::ConsentForm::Shown()->Decline();
    h.StepSeconds(1);
    // Declining on the reopened form changes the consents but must not take back the pass reached
    // at the start.
    EXPECT_TRUE(scene.consent->IsInitialized());
    EXPECT_EQ(sdk::ConsentInformation::PurposeConsents(), "00000000000");
}

TEST(ConsentManager, WithoutAnAdapterWithAConsentFlowTheStepFails) {
    engine::test::Harness h;
    AdmobScene scene(h, {});
    // Cleared before the start, which is where its absence is noticed. The failure is read without
    // a step in between, so it must be set inside the call itself.
    scene.consent->m_adsNetwork = nullptr;
    scene.consent->StartInitialization();
    EXPECT_EQ(scene.consent->initializationStatus(), InitializationStatus::FAIL);
    EXPECT_TRUE(h.log.Contains("[ConsentManager.Initialize] No ads network with a consent flow is set"));
}

TEST(SetSingularLimitDataSharing, SharingIsLimitedForChildDirectedAdsAndTrackingNeedsTheConsentChoice) {
    struct Case {
        const char* name;
        const char* consent;  // the profile's consent section
        bool childDirected;
        bool limited, optedIn;
    };
    // Limiting follows from either the rules or the child-directed flag, opting in only from the
    // rules together with a consented choice. The second row is limited by its flag alone; the
    // declined row is limited but not opted in.
    const Case cases[] = {
        {"outside the rules", R"({"geography": "NotEEA"})", false, false, false},
        {"outside the rules, child-directed", R"({"geography": "NotEEA"})", true, true, false},
        {"accepted", R"({"geography": "EEA", "answer": "accept", "answerSeconds": 1})", true, true, true},
        {"declined", R"({"geography": "EEA", "answer": "decline", "answerSeconds": 1})", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::Harness h;
        AdmobScene scene(h, {.profile = std::string(R"({"consent": )") + c.consent + "}",
                             .childDirected = c.childDirected});
        scene.consent->StartInitialization();
        ASSERT_TRUE(h.StepUntil([&] { return scene.consent->IsInitialized(); }, 10));
        // Called directly in place of the scene event, and only after the pass, when the flags it
        // reads are settled.
        scene.consent->gameObject()->AddComponent<SetSingularLimitDataSharing>()->SetFromConsent();
        EXPECT_EQ(sdk::Attribution::dataSharingLimited(), c.limited);
        EXPECT_EQ(sdk::Attribution::trackingOptedIn(), c.optedIn);
    }
}
