/*
 * Runs the ad card and the consent dialog end to end: load a model, show it, find its view by
 * object name, tap, and check that both the model's state and the view follow. Frames are stepped
 * after each change because the views are only brought up to date in LateUpdate.
 */
#include "sdk/SdkScreens.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/FullScreenAd.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;

TEST(SdkScreens, AShownAdIsACardWhoseCloseButtonComesLateAndClosesIt) {
    engine::test::Harness h;
    engine::Screen::SetSize(1280, 720);
    // The ad's 30 seconds are far longer than the test runs, so only the tap can end it.
    Platform::Start(test::TestProfile(
        R"({"mobileAds": {"loadSeconds": 0.5, "closeButtonSeconds": 2, "adSeconds": 30}})"));
    h.BuildScene([] {});
    std::shared_ptr<FullScreenAd> ad;
    FullScreenAd::Load(FullScreenAd::Kind::Interstitial, "unit", AdRequest{},
                       [&](auto loaded, auto) { ad = loaded; });
    ASSERT_TRUE(h.StepUntil([&] { return ad != nullptr; }, 3));
    ad->Show();
    h.Step(3);
    ASSERT_NE(h.Find("sdk.AdCard"), nullptr);
    // The button is built together with the card but is inactive, and Find does not return
    // inactive objects.
    EXPECT_EQ(h.Find("CloseAd"), nullptr) << "no way out before the close button's time";
    h.StepSeconds(2);
    ASSERT_NE(h.Find("CloseAd"), nullptr);
    h.Tap("CloseAd");
    h.Step(3);
    EXPECT_EQ(AdOverlay::Shown(), nullptr);
    EXPECT_EQ(h.Find("sdk.AdCard"), nullptr);
}

TEST(SdkScreens, TheConsentDialogTakesAnAnswerByTap) {
    engine::test::Harness h;
    engine::Screen::SetSize(1280, 720);
    Platform::Start(test::TestProfile("{}"));
    h.BuildScene([] {});
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&](auto loaded, auto) { form = loaded; });
    ASSERT_TRUE(h.StepUntil([&] { return form != nullptr; }, 3));
    bool dismissed = false;
    // Stays false if the form reports an error, so the check below covers both the callback and a
    // clean answer.
    form->Show([&](auto error) { dismissed = !error; });
    h.Step(2);
    ASSERT_NE(h.Find("ConsentDecline"), nullptr);
    h.Tap("ConsentDecline");
    h.Step(2);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(h.Find("sdk.Consent"), nullptr);
}
