/*
 * Checks that the privacy-options button follows the consent step, whether the button starts
 * before or after the pass. The fixture first runs a scene that stores an acceptance, then a
 * second one in which an early button starts hidden and the step passes without a form. The tests
 * then add a late button and expect the same visibility from both, under the rules and outside
 * them.
 */
#include "ads/consent/ModifyConsentButton.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "ads/testing/AdmobScene.hpp"
#include "engine/ui/Button.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/ConsentInformation.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdmobScene;

namespace {
// The component is added after the Button, so that its Awake finds one to bind.
engine::Button* PrivacyButton(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<ModifyConsentButton>();
    return button;
}

// The consent step on a device in or outside the data-protection area, a choice stored by an
// earlier run, and a privacy-options button that starts before the step has passed.
struct PrivacyOptions {
    engine::test::Harness h;
    std::optional<AdmobScene> scene;
    engine::Button* early = nullptr;

    explicit PrivacyOptions(const char* geography) {
        const std::string consent = std::string(R"({"consent": {"geography": ")") + geography + R"("}})";
        {
            // This scene ends with its block, so the second one meets the choice only as something
            // stored earlier.
            AdmobScene earlier(h, {.profile = std::string(R"({"consent": {"geography": ")") + geography +
                                              R"(", "answer": "accept"}})"});
            earlier.consent->StartInitialization();
            EXPECT_TRUE(h.StepUntil([&] { return earlier.consent->IsInitialized(); }, 10));
        }
        // The button is created from the configure hook, so it starts before StartInitialization
        // is called below and finds no pass yet.
        scene.emplace(
            h, AdmobScene::Setup{.profile = consent, .configure = [this](AdsManager&, AdmobAdsNetwork&) {
                                     early = PrivacyButton("Early");
                                 }});
        EXPECT_FALSE(early->gameObject()->activeSelf()) << "hidden until the consent step has spoken";
        scene->consent->StartInitialization();
        EXPECT_TRUE(h.StepUntil([&] { return scene->consent->IsInitialized(); }, 10));
        EXPECT_EQ(sdk::ConsentForm::Shown(), nullptr) << "the stored choice needs no form";
    }
};
}  // namespace

TEST(ModifyConsentButton, UnderTheRulesTheButtonShowsOnceConsentHasPassedAndOpensTheForm) {
    PrivacyOptions run("EEA");
    EXPECT_TRUE(run.early->gameObject()->activeSelf());
    engine::Button* late = PrivacyButton("Late");  // the parents' panel opened after the pass
    // One step runs the late button's Start, which enables it directly because the pass event has
    // already gone by.
    run.h.Step();
    EXPECT_TRUE(late->gameObject()->activeSelf());
    late->onClick.Invoke();
    ASSERT_TRUE(run.h.StepUntil([] { return sdk::ConsentForm::Shown() != nullptr; }, 2));
    sdk::ConsentForm::Shown()->Decline();
    run.h.StepSeconds(1);
    EXPECT_EQ(sdk::ConsentInformation::PurposeConsents(), "00000000000") << "the choice was changed";
}

TEST(ModifyConsentButton, OutsideTheRulesTheButtonStaysHidden) {
    PrivacyOptions run("NotEEA");
    EXPECT_FALSE(run.early->gameObject()->activeSelf());
    engine::Button* late = PrivacyButton("Late");
    run.h.Step();
    EXPECT_FALSE(late->gameObject()->activeSelf());
}
