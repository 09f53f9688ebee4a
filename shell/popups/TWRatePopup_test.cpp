/*
 * Opens and closes the rating prompt in a small scene with a popup manager and an event manager,
 * and reads the sent events back from the attribution test record. It checks that one opening
 * gives one event and one animation, and that a disabled prompt ignores its popup.
 */
#include "shell/popups/TWRatePopup.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.hpp"
#include "sdk/Attribution.hpp"
#include "services/popups/Popup.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "services/testing/PopupRig.hpp"
#include "shell/popups/TWRatePopupTemplate.hpp"

using engine::GameObject;
using Tumblewick::TWRatePopup;

namespace {

// Counts over the whole record, so the result is a running total, not the number since the last
// call.
int ShownEvents() {
    auto names = sdk::test::RecordedNames(sdk::Attribution::kEventsFile);
    return static_cast<int>(std::count(names.begin(), names.end(), TWRatePopup::kShownEventName));
}

}  // namespace

TEST(TWRatePopup, EachOpeningIsAnimatedAndSendsItsShownEventOnce) {
    engine::test::Harness h;
    engine::Screen::SetSize(1280, 720);
    sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
    Quenzibo::test::PopupRig rig;
    TWRatePopup* rate = nullptr;
    h.BuildScene([&] {
        rig.AddManager();
        GameObject::Create("EventManager")->AddComponent<Quenzibo::EventManager>();
        rate = Tumblewick::BuildRatePopup(GameObject::Create("Game"));
    });
    h.Step();
    GameObject* card = rate->_popupAnimations->gameObject();

    for (int opening = 1; opening <= 2; ++opening) {
        rate->Open();
        // The repeated call must change nothing: the total is 1 after the first round and 2 after
        // the second, not 2 and 4.
        rate->Open();
        EXPECT_EQ(ShownEvents(), opening);
        EXPECT_TRUE(rate->IsOpen());
        EXPECT_TRUE(card->activeSelf());
        h.StepSeconds(1);
        ASSERT_TRUE(h.Tap("RatePopupCardClose"));
        EXPECT_FALSE(rate->popup()->isOpen());
        EXPECT_TRUE(rate->IsOpen()) << "open until its close animation has ended";
        h.StepSeconds(1);
        EXPECT_FALSE(rate->IsOpen());
        EXPECT_FALSE(card->activeSelf());
    }

    // Disabled, it no longer follows its popup.
    rate->setEnabled(false);
    // Opens the popup directly, past the prompt's own Open(), to show that its handlers are gone:
    // the total stays at 2.
    rate->popup()->Open();
    EXPECT_EQ(ShownEvents(), 2);
    EXPECT_FALSE(rate->IsOpen());
}
