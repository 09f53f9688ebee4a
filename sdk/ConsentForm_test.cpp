/*
 * Runs the consent flow from update to stored answer against JSON profiles, with time moved by
 * hand. Start begins a run with a given consent section, Update and LoadForm ask and then step one
 * second so that the delayed callback can arrive, and Show needs a form that LoadForm delivered.
 * Calling Start again within a test plays the next run: the status in memory is forgotten while
 * the stored choice stays.
 */
#include "sdk/ConsentForm.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "sdk/ConsentInformation.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::TestProfile;
using Status = ConsentInformation::Status;
using Privacy = ConsentInformation::PrivacyOptionsRequirementStatus;

namespace {
struct ConsentTest : ::testing::Test {
    engine::test::Harness h;
    // The outer optional tells whether the callback came at all, the inner one whether it carried
    // an error. So `updated` true with `*updated` false means a finished update without error.
    std::optional<std::optional<FormError>> updated, dismissed;
    std::shared_ptr<ConsentForm> form;
    std::optional<FormError> loadError;

    void Start(const char* consent) {
        Platform::Start(TestProfile(std::string(R"({"mobileAds": {"consent": )") + consent + "}}"));
    }
    void Update() {
        // Cleared first, so a result left from an earlier update cannot pass for this one.
        updated.reset();
        ConsentInformation::Update({true}, [this](std::optional<FormError> e) { updated = e; });
        h.StepSeconds(1);
    }
    void LoadForm() {
        form.reset();
        ConsentForm::Load([this](auto f, auto e) {
            form = f;
            loadError = e;
        });
        // One second covers the load delays these tests rely on, such as the 0.5 seconds of the
        // EEA case.
        h.StepSeconds(1);
    }
    void Show() {
        dismissed.reset();
        form->Show([this](std::optional<FormError> e) { dismissed = e; });
    }
};
}  // namespace

TEST_F(ConsentTest, OutsideTheRulesNoConsentIsNeeded) {
    Start(R"({"geography": "NotEEA"})");
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Unknown);
    // Unknown does not allow ads: an update has to finish first, even where no consent is needed.
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    Update();
    ASSERT_TRUE(updated);
    EXPECT_FALSE(*updated);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::NotRequired);
    EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), Privacy::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(ConsentInformation::PurposeConsents(), "");
}

TEST_F(ConsentTest, UnderTheRulesThePersonsAnswerIsStoredAndKnownOnTheNextRun) {
    struct Case {
        bool accept;
        const char* purposes;
    };
    for (auto c : {Case{true, "11111111111"}, Case{false, "00000000000"}}) {
        engine::test::Harness fresh;  // a new install
        Start(R"({"geography": "EEA", "updateSeconds": 0.5, "formLoadSeconds": 0.5})");
        Update();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Required);
        EXPECT_EQ(ConsentInformation::GetPrivacyOptionsRequirementStatus(), Privacy::Required);
        EXPECT_FALSE(ConsentInformation::CanRequestAds());
        LoadForm();
        ASSERT_TRUE(form);
        Show();
        EXPECT_EQ(ConsentForm::Shown(), form.get());
        h.StepSeconds(30);  // nobody taps: the dialog waits
        EXPECT_FALSE(dismissed);
        // Shown() is read again for the tap, and it must be null right after, before any step:
        // Answer empties the slot at once.
        c.accept ? ConsentForm::Shown()->Accept() : ConsentForm::Shown()->Decline();
        EXPECT_FALSE(ConsentForm::Shown());
        // The dismissal is posted with no delay but still waits for the queue, so a step is needed
        // before it can be seen.
        h.Step(2);
        ASSERT_TRUE(dismissed);
        EXPECT_FALSE(*dismissed);
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Obtained);
        // Declining allows ad requests too: the status says that an answer exists, and the
        // purposes string says which one.
        EXPECT_TRUE(ConsentInformation::CanRequestAds());
        EXPECT_EQ(ConsentInformation::PurposeConsents(), c.purposes);

        Start(R"({"geography": "EEA"})");  // the next run
        // The stored choice does not show in the status until an update has read it.
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Unknown);
        Update();
        EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Obtained);
        EXPECT_EQ(ConsentInformation::PurposeConsents(), c.purposes);
    }
}

TEST_F(ConsentTest, TheProfilesAnswerIsGivenAfterItsTimeAndAFormShowsOnce) {
    Start(R"({"geography": "EEA", "answer": "decline", "answerSeconds": 2})");
    Update();
    LoadForm();
    ASSERT_TRUE(form);
    Show();
    // The answer is due at 2 seconds: 1.9 is still too early, and the further 0.3 brings the time
    // to 2.2.
    h.StepSeconds(1.9f);
    EXPECT_FALSE(dismissed);
    h.StepSeconds(0.3f);
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(ConsentInformation::PurposeConsents(), "00000000000");
    // The form has left the screen by now, so it is its used mark that refuses this second
    // showing, with code 4.
    Show();
    h.Step(2);
    ASSERT_TRUE(dismissed && *dismissed);
    EXPECT_EQ((*dismissed)->code, 4);
}

TEST_F(ConsentTest, UpdatesAndFormLoadsFailByTheProfileAndWithoutANetwork) {
    // One failure each: the first update and the first load fail, the second of each succeeds. The
    // update's error code comes from the profile.
    Start(R"({"geography": "EEA", "updateFailures": 1, "updateErrorCode": 3, "formLoadFailures": 1})");
    Update();
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ((*updated)->code, 3);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), Status::Unknown);
    Update();
    ASSERT_TRUE(updated);
    EXPECT_FALSE(*updated);
    LoadForm();
    EXPECT_FALSE(form);
    LoadForm();
    EXPECT_TRUE(form);

    // This profile asks for no update failure, so code 2 comes from the reachability check, which
    // runs when the delay has passed.
    Platform::Start(TestProfile(R"({"device": {"reachability": "NotReachable"}})"));
    Update();
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ((*updated)->code, 2);
}
