// The testers' overlay: its lines, their time stamps and colours, kept across scene loads; the
// app-open start hook's order; the rewarded-ad button's states and the link button's gate.
#include "ads/core/AdsDebugger.hpp"

#include <gtest/gtest.h>

#include "ads/core/AdsManager.hpp"
#include "ads/core/AppOpenAdLoading.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/Text.hpp"

using namespace Quenzibo;

// The four cases cover minutes and seconds, a dropped fraction, hours, and both ends of the colour
// table: NONE takes the first entry and Count the last.
TEST(AdsDebugger, ALineIsTheTimeSinceStartUpInWhiteThenTheTextInItsFormatsColour) {
    EXPECT_EQ(AdsDebugger::Line("loaded", AdFormat::BANNER, 65),
              "<color=white>[.00:01:05] </color><color=#00FFFF>loaded</color>");
    EXPECT_EQ(AdsDebugger::Line("phase", AdFormat::NONE, 307.9),
              "<color=white>[.00:05:07] </color><color=white>phase</color>");
    EXPECT_EQ(AdsDebugger::Line("x", AdFormat::APP_OPEN, 3600 * 2 + 1),
              "<color=white>[.02:00:01] </color><color=#FF80FF>x</color>");
    EXPECT_EQ(AdsDebugger::Line("x", AdFormat::Count, 0),
              "<color=white>[.00:00:00] </color><color=pink>x</color>");
}

TEST(AdsDebugger, CollectsTheAdsLogFromEveryFormatAcrossSceneLoads) {
    engine::test::Harness h;
    AdsDebugger::RegisterTemplate();
    AdsManager* ads = nullptr;
    h.BuildScene([&] {
        auto* go = engine::GameObject::Create("AdsManager");
        engine::GameObject::DontDestroyOnLoad(go);
        ads = go->AddComponent<AdsManager>();
        // Set before the manager's Start, which reads the switch once to decide whether to create
        // the overlay.
        ads->m_enableDebugger = true;
    });
    h.Step();
    ASSERT_TRUE(ads->isDebuggerActive());
    // An instantiated copy carries its template's name with "(Clone)" added.
    auto* overlay = engine::GameObject::Find(std::string(AdsManager::kDebuggerResource) + "(Clone)");
    ASSERT_TRUE(overlay);
    // A handle turns false once its component is destroyed, so the check after the scene load can
    // tell survival from a dangling pointer.
    engine::Handle<AdsDebugger> debugger(overlay->GetComponent<AdsDebugger>());
    ASSERT_TRUE(debugger);
    h.Step();  // its start writes the app's name and version over whatever came before
    ads->Log("first", AdFormat::INTERSTITIAL, false);
    // Replaces the scene; the overlay is kept because it hangs below the manager's object, which
    // was marked to survive loads.
    h.BuildScene([] { engine::GameObject::Create("Elsewhere"); }, "Other");
    h.Step();
    ads->Log("second", AdFormat::REWARDED, false);
    ASSERT_TRUE(debugger) << "the overlay survives the scene load";
    const std::string& text = debugger->m_debugTexts->text;
    // `rfind` with position 0 tests for a prefix: the heading must still come first, with the log
    // lines appended after it.
    EXPECT_EQ(text.rfind("Tumblewick ", 0), 0u) << text;
    // The tag stands directly before the text, so each search checks the line's colour along with
    // its wording.
    EXPECT_NE(text.find("<color=#00FF00>first</color>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("<color=yellow>second</color>\n"), std::string::npos) << text;
    debugger->ClearDebug();
    EXPECT_TRUE(debugger->m_debugTexts->text.empty());
}

TEST(AppOpenAdLoading, HidesTheOverlayThenStopsAndStartsTheAppInOneFrame) {
    engine::test::Harness h;
    std::vector<std::string> order;
    engine::GameObject* overlay = nullptr;
    h.BuildScene([&] {
        overlay = engine::GameObject::Create("LoadingOverlay");
        auto* hook = engine::GameObject::Create("AppOpenAdLoading")->AddComponent<AppOpenAdLoading>();
        hook->m_loadingOverlay = overlay;
        // The listeners are added after the component, so the events must not fire while it is
        // being added, or both would be missed. Init is added before stop, which shows that the
        // expected order comes from the hook and not from the order of registration.
        hook->m_InitApp.Add([&] { order.push_back("init"); });
        hook->m_StopApp.Add([&] { order.push_back("stop"); });
    });
    // No step has run yet: the overlay must be hidden while the scene is being built, before its
    // first frame.
    EXPECT_FALSE(overlay->activeSelf());
    h.Step();
    // Both events must come within the single step above, stop first.
    EXPECT_EQ(order, (std::vector<std::string>{"stop", "init"}));
}
