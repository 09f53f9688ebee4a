/*
 * Checks in one scene that the panel follows the banner when the popup opens and on a visibility
 * event, but not while the adapter is disabled. The banner's event is invoked by hand, so no real
 * banner has to show.
 */
#include "services/popups/CollapsibleBannerPopupAdapter.hpp"

#include <gtest/gtest.h>

#include "ads/collapsible/CollapsibleBannerManager.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/testing/PopupRig.hpp"

using namespace Quenzibo;

TEST(CollapsibleBannerPopupAdapterTest, ThePanelTakesTheRectangleAndObjectsOfTheBannersVisibility) {
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    CollapsibleBannerManager* banner = nullptr;
    CollapsibleBannerPopupAdapter* adapter = nullptr;
    Popup* popup = nullptr;
    engine::GameObject *normalOnly = nullptr, *collapsedOnly = nullptr;
    h.BuildScene([&] {
        banner = engine::GameObject::Create("Banner")->AddComponent<CollapsibleBannerManager>();
        banner->_initializeOnStart = false;
        rig.AddManager();
        popup = rig.AddPopup("Settings");
        adapter = popup->gameObject()->AddComponent<CollapsibleBannerPopupAdapter>();
        adapter->popup = popup;
        adapter->panel = engine::RectTransform::Of(popup->gameObject()->FindChild("SettingsPanel"));
        adapter->normalPanelRect = {{0, 0}, {600, 800}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        // Differs from the normal rectangle in offset, height and both anchors, so a property left
        // unset would show up; the width is 600 in both.
        adapter->collapsedPanelRect = {{0, -60}, {600, 640}, {0.5f, 0.4f}, {0.5f, 0.4f}};
        normalOnly = engine::GameObject::Create("Normal", popup->gameObject());
        collapsedOnly = engine::GameObject::Create("Collapsed", popup->gameObject());
        adapter->normalModeObjects = {normalOnly};
        adapter->collapsedModeObjects = {collapsedOnly};
    });
    // The adapter subscribes to OnOpen in Start, so it has to have started before the popup opens.
    h.Step();
    auto* panel = adapter->panel.get();
    popup->Open();
    EXPECT_EQ(panel->sizeDelta(), (engine::Vec2{600, 800})) << "no banner shows: normal mode";
    EXPECT_TRUE(normalOnly->activeSelf());
    EXPECT_FALSE(collapsedOnly->activeSelf());

    // The adapter acts on the event's argument and does not ask the manager for its state here.
    banner->OnCollapsibleBannerChangedVisibility.Invoke(true);
    EXPECT_EQ(panel->anchoredPosition(), (engine::Vec2{0, -60}));
    EXPECT_EQ(panel->sizeDelta(), (engine::Vec2{600, 640}));
    EXPECT_EQ(panel->anchorMin(), (engine::Vec2{0.5f, 0.4f}));
    EXPECT_EQ(panel->anchorMax(), (engine::Vec2{0.5f, 0.4f}));
    EXPECT_FALSE(normalOnly->activeSelf());
    EXPECT_TRUE(collapsedOnly->activeSelf());

    adapter->setEnabled(false);
    banner->OnCollapsibleBannerChangedVisibility.Invoke(false);
    EXPECT_TRUE(collapsedOnly->activeSelf()) << "a disabled adapter does not listen";
    // Enabling only subscribes again and does not refresh the panel, so the event has to be sent
    // once more.
    adapter->setEnabled(true);
    banner->OnCollapsibleBannerChangedVisibility.Invoke(false);
    EXPECT_EQ(panel->sizeDelta(), (engine::Vec2{600, 800}));
    EXPECT_TRUE(normalOnly->activeSelf());
}
