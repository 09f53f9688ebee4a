/*
 * Runs the parents' panel in a scene with the gate, popup, ads and rating services, and checks
 * that its actions work only once it was opened through the gate. Build assembles the scene with
 * or without store and social addresses, and OpenThroughGate passes the gate by tapping a year.
 * The tests then read the addresses the application opened and the ads manager's pause flag. A
 * derived fixture covers the panel without addresses.
 */
#include "services/parental/ParentalPanel.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/InAppReview.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/rate/RateNativo.hpp"
#include "services/testing/AdsRig.hpp"
#include "services/testing/GateRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::PopupRig;
using Strings = std::vector<std::string>;

namespace {
struct Panel : ::testing::Test {
    engine::test::Harness h;
    PopupRig rig;
    Quenzibo::test::GateRig gate;
    Quenzibo::test::AdsRig ads;
    ParentalPanel* panel = nullptr;

    void SetUp() override { Build(true); }
    // The panel with the addresses an owner would give its store and social links, or without them.
    void Build(bool withAddresses) {
        h.BuildScene([&] {
            auto* services = engine::GameObject::Create("Services");
            ads.Add(services);
            services->AddComponent<RateNativo>();
            rig.AddManager();
            gate.Add(rig);
            Popup* popup = rig.AddPopup("Parents", -1, {0, 0, 1280, 720});
            auto* content = popup->gameObject()->FindChild("ParentsPanel");
            // Buttons are 100 wide and placed 150 apart, so no two overlap and a tap by name
            // reaches the one meant.
            auto button = [&](const std::string& name, float x) {
                return engine::test::MakeRect(name, content, {x, 300, 100, 100})
                    ->AddComponent<engine::Button>();
            };
            panel = popup->gameObject()->AddComponent<ParentalPanel>();
            panel->popup = popup;
            panel->moreGamesButton = button("MoreGames", 0);
            panel->closeButton = button("Close", 150);
            for (int i = 0; i < 4; ++i)
                panel->socialMediaButtons.push_back(button("Social" + std::to_string(i), 300 + i * 150.0f));
            // The addresses must be in place before Awake runs, since that is when a link without
            // one is hidden.
            if (!withAddresses) return;
            panel->URL_MORE_Android = "https://play.google.com/store/apps/dev?id=owner";
            panel->RRSS_URL = {"https://social.example/a", "https://social.example/b",
                               "https://social.example/c", "https://social.example/d"};
        });
        h.Step();
    }
    // The way the menu opens it: the gate first, the panel once it has passed.
    void OpenThroughGate() {
        // Open has to run inside the gate's action: the panel closes itself when IsGranting is
        // false.
        AgeVerification::RequestAccess(panel, [this] { panel->popup->Open(); });
        for (char c : std::string("1980")) ASSERT_TRUE(h.Tap(std::string("Digit") + c));
    }
};
}  // namespace

TEST_F(Panel, ThePanelShowsOnlyThroughTheParentalGate) {
    panel->popup->Open();
    EXPECT_FALSE(panel->popup->isOpen());
    EXPECT_TRUE(h.log.Contains("[ParentalPanel] Opened without passing the parental gate: closed at once"));
    // Called directly, since the lock has to hold for callers that bypass the buttons.
    panel->OpenPlimsy();
    EXPECT_TRUE(engine::Application::openedUrls().empty()) << "a closed panel opens no link";

    OpenThroughGate();
    EXPECT_TRUE(panel->popup->IsOnTop());
}

TEST_F(Panel, EveryLinkAnnouncesTheAppsOwnPauseAndOpensItsAddress) {
    OpenThroughGate();
    struct Link {
        // This scene has no button for the web site or the privacy page, so the links mix taps and
        // direct calls.
        std::function<void()> open;
        std::string url;
    };
    const Link links[] = {
        {[&] { h.Tap("MoreGames"); }, panel->URL_MORE_Android},
        {[&] { h.Tap("Social0"); }, panel->RRSS_URL[0]},
        {[&] { h.Tap("Social3"); }, panel->RRSS_URL[3]},
        {[&] { panel->OpenRRSS(ParentalPanel::SocialMediaNetwork::TIKTOK); }, panel->RRSS_URL[1]},
        {[&] { panel->OpenPlimsy(); }, panel->URL_PLIMSY},
        {[&] { panel->OpenPrivacy(); }, panel->URL_PRIVACY},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.url);
        // Cleared before each link, so a flag left by the previous one cannot satisfy the check
        // below.
        ads.ads->UnsetAppPausedInternally();
        link.open();
        EXPECT_TRUE(ads.ads->appPausedInternally());
        ASSERT_FALSE(engine::Application::openedUrls().empty());
        EXPECT_EQ(engine::Application::openedUrls().back(), link.url);
    }
    panel->URL_PLIMSY = "javascript:alert(1)";
    panel->OpenPlimsy();
    // Six links opened one address each; a count still at six shows the seventh address was
    // refused.
    EXPECT_EQ(engine::Application::openedUrls().size(), std::size(links)) << "only http and https open";
}

TEST_F(Panel, TheRateActionAnnouncesThePauseAndStartsTheReview) {
    OpenThroughGate();
    ads.ads->UnsetAppPausedInternally();
    panel->ClickRateApp();
    // ClickRateApp itself sets no flag; the announcement comes from the rating service it calls.
    EXPECT_TRUE(ads.ads->appPausedInternally());
    EXPECT_TRUE(RateNativo::Instance()->androidRateRequested());
    h.Tap("Close");
    EXPECT_FALSE(panel->popup->isOpen());
}

namespace {
struct PanelWithoutAddresses : Panel {
    // Replaces the base SetUp, so the scene is built once, without addresses.
    void SetUp() override { Build(false); }
};
}  // namespace

TEST_F(PanelWithoutAddresses, LinksWithoutAnAddressAreHiddenAndOpenNothing) {
    OpenThroughGate();
    for (const char* name : {"MoreGames", "Social0", "Social1", "Social2", "Social3"})
        EXPECT_EQ(h.Find(name), nullptr) << name;
    panel->ClickMoreGames();
    panel->OpenRRSS(ParentalPanel::SocialMediaNetwork::INSTAGRAM);
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    EXPECT_TRUE(h.log.Contains("[ParentalPanel.OpenURL] No address is set for this link"));
    // The privacy address has a default, so this proves the panel is open and the refusals above
    // came from the empty addresses.
    panel->OpenPrivacy();
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u) << "a link with an address still opens";
}
