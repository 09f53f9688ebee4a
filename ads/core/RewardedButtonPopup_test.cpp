// The rewarded-ad button follows the rewarded format (pressable only with an ad loaded), a reward
// reaches only the popup that asked and nothing once it is gone; the link button opens its address
// only behind the parental gate and only then marks the app's own pause.
#include "ads/core/RewardedButtonPopup.hpp"

#include <gtest/gtest.h>

#include "ads/core/LinkButton.hpp"
#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/Application.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Button.hpp"
#include "services/testing/AdsRig.hpp"
#include "services/testing/GateRig.hpp"

using namespace Quenzibo;

namespace {
// Stands in for a real popup: the reward is just a count, so a test can tell none, one and a
// doubled reward apart.
class CountingRewardPopup : public RewardedButtonPopup {
  public:
    int rewards = 0;

  protected:
    void OnRewardedCompleted() override { ++rewards; }
};

// Fixture that keeps the ads service alive across a scene change and then adds a popup scene on
// top. Tests play the SDK's part by raising the format's events by hand.
struct Rewarded : ::testing::Test {
    engine::test::Harness h;
    std::unique_ptr<Quenzibo::test::AdsScene> scene;
    CountingRewardPopup* popup = nullptr;
    engine::Button* button = nullptr;

    void SetUp() override {
        scene = std::make_unique<Quenzibo::test::AdsScene>(h);
        engine::GameObject::DontDestroyOnLoad(scene->ads->gameObject());  // the popup's scene comes next
    }
    void AddPopup() {
        h.BuildScene(
            [&] {
                auto* canvas = engine::test::MakeCanvas();
                button = engine::test::MakeRect("Watch", canvas, {500, 300, 200, 120})
                             ->AddComponent<engine::Button>();
                popup = canvas->AddComponent<CountingRewardPopup>();
                // _popup stays unset, because the base class works only through the button.
                popup->_rewardedButton = button;
            },
            "Popup");
        // The popup hooks up its listeners in Start, so a frame has to pass before a test raises
        // events or taps.
        h.Step();
    }
    AdFormatRewarded& format() { return scene->ads->rewarded(); }
    // Raises the reward directly on the format, whether or not a show is running, which lets tests
    // send stray and late ones.
    void Reward() { format().OnRewardEarnedEvent(scene->Info(), {"reward", 1}); }
};
}  // namespace

TEST_F(Rewarded, TheButtonWaitsForALoadedAdAndAPressShowsItOnce) {
    scene->StartReady();
    AddPopup();
    EXPECT_FALSE(button->interactable) << "no ad loaded yet";
    scene->Loaded(format());
    EXPECT_TRUE(button->interactable);
    // Empties the recorded calls, so the next Take() holds only what the tap caused.
    scene->network->Take();
    ASSERT_TRUE(h.Tap("Watch"));
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(scene->network->Take(), std::vector<std::string>{"Show REWARDED"});
    format().OnShowEvent(scene->Info());
    Reward();
    format().OnClosedEvent(scene->Info());
    EXPECT_EQ(popup->rewards, 1);
    Reward();  // a stray second reward of the same show
    EXPECT_EQ(popup->rewards, 1);
    EXPECT_FALSE(button->interactable) << "pressable again only when the next ad has loaded";
    // The load event alone re-enables the button, through the popup's OnLoaded listener.
    scene->Loaded(format());
    EXPECT_TRUE(button->interactable);
}

TEST_F(Rewarded, ClosedWithoutARewardOrRefusedTheButtonWaitsForTheNextLoad) {
    scene->StartReady();
    AddPopup();
    scene->Loaded(format());
    // The format has already reported its load, so the button can be pressed, but the network now
    // answers that no ad is there and the show is refused.
    scene->network->adLoaded[static_cast<std::size_t>(AdFormat::REWARDED)] = false;  // gone meanwhile
    ASSERT_TRUE(h.Tap("Watch"));
    EXPECT_FALSE(button->interactable);
    Reward();  // nobody asked for this one: the refused show kept no callback
    EXPECT_EQ(popup->rewards, 0);
    scene->Loaded(format());
    ASSERT_TRUE(h.Tap("Watch"));
    // This time the show runs and closes with no reward in between, so the count must stay at 0.
    format().OnShowEvent(scene->Info());
    format().OnClosedEvent(scene->Info());
    EXPECT_EQ(popup->rewards, 0);
    EXPECT_FALSE(button->interactable);
}

TEST_F(Rewarded, ALateRewardFindsNobodyOnceThePopupIsGone) {
    scene->StartReady();
    // Taken before the popup exists, so the check does not depend on how many other listeners the
    // format has.
    const std::size_t listeners = format().OnLoaded.count();
    AddPopup();
    EXPECT_EQ(format().OnLoaded.count(), listeners + 1);
    scene->Loaded(format());
    ASSERT_TRUE(h.Tap("Watch"));
    format().OnShowEvent(scene->Info());
    // Destroyed between the show and its reward, while the reward callback is still pending; the
    // callback's handle must then test as null.
    engine::Object::Destroy(popup->gameObject());
    h.Step();
    EXPECT_EQ(format().OnLoaded.count(), listeners) << "the gone popup no longer listens for loads";
    Reward();  // must not reach the destroyed popup (the sanitizer build catches a dangling call)
    format().OnClosedEvent(scene->Info());
    // A load after the popup's end must not reach it either, which holds because OnDestroy removed
    // its listener.
    scene->Loaded(format());
}

// Three attempts in one scene: the gate dismissed, the gate passed with a web address, and the
// gate passed with an address that is refused.
TEST(LinkButton, OpensItsAddressOnlyAfterTheGateAndOnlyThenMarksTheAppsOwnPause) {
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    Quenzibo::test::GateRig gate;
    Quenzibo::test::AdsRig ads;
    LinkButton* link = nullptr;
    h.BuildScene([&] {
        ads.Add(engine::GameObject::Create("Services"));
        rig.AddManager();
        gate.Add(rig);
        auto* canvas = engine::test::MakeCanvas();
        auto* go = engine::test::MakeRect("Link", canvas, {100, 600, 200, 100});
        link = go->AddComponent<LinkButton>();
        link->button = go->AddComponent<engine::Button>();
        link->url = "https://example.org/parents";
    });
    h.Step();
    ASSERT_TRUE(h.Tap("Link"));
    EXPECT_TRUE(gate.gate->popup()->isOpen());
    gate.gate->popup()->Close();  // a child closes the gate
    h.Step(30);
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    EXPECT_FALSE(ads.ads->appPausedInternally()) << "the next app-open ad is not skipped for nothing";

    ASSERT_TRUE(h.Tap("Link"));
    // The tap on the last digit is enough to pass the gate; no confirming press follows.
    for (char c : std::string("1980")) ASSERT_TRUE(h.Tap(std::string("Digit") + c));
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0], "https://example.org/parents");
    EXPECT_TRUE(ads.ads->appPausedInternally());

    // Clears the mark left by the successful opening; otherwise the final expectation would see
    // that one.
    ads.ads->UnsetAppPausedInternally();
    link->url = "file:///etc/passwd";
    h.Step(30);
    ASSERT_TRUE(h.Tap("Link"));
    for (char c : std::string("1980")) ASSERT_TRUE(h.Tap(std::string("Digit") + c));
    // The count stays at 1 from the earlier opening, so the refused address added nothing.
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u) << "only http and https open";
    EXPECT_FALSE(ads.ads->appPausedInternally());
}
