/*
 * Tests the weighted choice of a promotion as a plain function, the two remotely configured
 * buttons in full scenes, and the small effects in a bare harness. PromoScene does the setting up
 * for the buttons: it starts the platform with given remote values, adds analytics and the gate,
 * then creates the button and runs half a second. The tests tap it by name and look at the opened
 * links, the recorded events and the log.
 */
#include "crosspromo/CrossPromotionButton.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "crosspromo/AdaptingEventSystemDragThreshold.hpp"
#include "crosspromo/LocalRotateUI.hpp"
#include "crosspromo/LocalZoomEffectUI.hpp"
#include "crosspromo/MultipleCrossPromotionButton.hpp"
#include "crosspromo/SingleCrossPromotionButton.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/JsonLines.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "services/testing/GateRig.hpp"

namespace Quenzibo {
namespace {

using Entry = MultipleCrossPromotionButton::CrossPromotionJson;

TEST(MultipleCrossPromotionButtonPick, AnEntryIsPickedInProportionToItsWeight) {
    const std::vector<Entry> sorted = {{"l1", "", 1, "one"}, {"l3", "", 3, "three"}, {"l6", "", 6, "six"}};
    struct Case {
        float u;
        std::size_t picked;
    };
    // Total 10: [0, 0.1] the first, (0.1, 0.4] the second, the rest the third.
    for (Case c : {Case{0, 0}, Case{0.05f, 0}, Case{0.1f, 0}, Case{0.15f, 1}, Case{0.4f, 1}, Case{0.41f, 2},
                   Case{0.999f, 2}}) {
        SCOPED_TRACE(c.u);
        // Worked through for 0.15: it stands for 1.5 of 10, past the first entry's 1 and within
        // the second's running total of 4. A value on a border belongs to the lower entry.
        EXPECT_EQ(MultipleCrossPromotionButton::Pick(sorted, c.u), c.picked);
    }
    // With a total of 0 the first entry is taken, and an empty list gives a result that tests
    // false.
    const std::vector<Entry> zeros = {{"a", "", 0, "a"}, {"b", "", 0, "b"}};
    EXPECT_EQ(MultipleCrossPromotionButton::Pick(zeros, 0.7f), 0u);
    EXPECT_FALSE(MultipleCrossPromotionButton::Pick({}, 0.5f));
}

// A promotion button in a scene with the analytics services, the gate and the remote values `remote`.
struct PromoScene {
    // The template parameter hides engine::Button, hence the full name below. `setUp` runs after
    // the default link is set, so it can replace it, and while the scene is still being built, so
    // the keys are in place when the remote values are read.
    template <class Button>
    Button* Build(const std::string& remote, const std::function<void(Button*)>& setUp) {
        engine::Application::SetHeadless(true);
        Button* made = nullptr;
        // `remote` must itself be valid JSON or parse throws; an unreadable value has to be
        // wrapped as a string inside it. The zero delays let the fetch finish within the half
        // second below.
        std::string profile = engine::Json{{"analytics", {{"dependencySeconds", 0}, {"fetchSeconds", 0}}},
                                           {"remoteConfig", engine::Json::parse(remote)}}
                                  .dump();
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        h.BuildScene([&] {
            engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
            engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
            rig.AddManager();
            gate.Add(rig);
            auto* go = engine::test::MakeRect("Promo", engine::test::MakeCanvas(), {100, 100, 200, 200});
            made = go->AddComponent<Button>();
            made->button = go->AddComponent<engine::Button>();
            made->image = go->GetComponent<engine::Image>();
            made->default_android_link = "https://default.example/app";
            setUp(made);
        });
        h.StepSeconds(0.5f);
        return made;
    }
    int Sent(const std::string& name) {
        int n = 0;
        for (auto& record : engine::test::ReadJsonLines(engine::Files::Join(h.dataDir(), "events.jsonl")))
            n += record.value("name", "") == name;
        return n;
    }
    engine::test::Harness h;
    test::PopupRig rig;
    test::GateRig gate;
};

// The list is JSON inside a JSON string, hence the escaped quotes. With a single entry the pick
// has one possible outcome.
constexpr const char* kOneEntry =
    R"({"promo": "[{\"link\": \"https://a.example\", \"img\": \"\", \"prob\": 1, \"nombre\": \"Alpha\"}]"})";

TEST(MultipleCrossPromotionButton, MoreGamesGoesOnlyWhenThePickedEntrysLinkOpenedAfterTheGate) {
    struct Case {
        const char* defaultLink;
        bool opens;
    };
    for (Case c : {Case{"https://default.example/app", true}, Case{"market://details?id=x", false}}) {
        SCOPED_TRACE(c.defaultLink);
        // Each case builds its own scene, because the link and event counts below have to start
        // from zero.
        PromoScene scene;
        auto* button =
            scene.Build<MultipleCrossPromotionButton>(kOneEntry, [&](MultipleCrossPromotionButton* b) {
                b->remoteConfig_key_android = "promo";
                b->default_android_link = c.defaultLink;
            });
        ASSERT_TRUE(button->currentCrossPromotion());
        EXPECT_EQ(button->currentCrossPromotion()->nombre, "Alpha");
        // The picture address is empty and never loads: the default link stays.
        EXPECT_EQ(button->currentLink(), c.defaultLink);
        ASSERT_TRUE(scene.h.Tap("Promo"));
        EXPECT_TRUE(engine::Application::openedUrls().empty());  // the gate is up
        for (char d : std::string("1980")) ASSERT_TRUE(scene.h.Tap(std::string("Digit") + d));
        scene.h.Step();
        // The market link passes the gate as well but does not open here, so no event may be sent
        // for it.
        EXPECT_EQ(engine::Application::openedUrls().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(scene.Sent("more_games"), c.opens ? 1 : 0);
    }
}

TEST(MultipleCrossPromotionButton, AnUnreadableListLogsTheKeyAndKeepsTheDefaults) {
    PromoScene scene;
    // The value is a valid string but not a list, and it is reported like a missing key.
    auto* button = scene.Build<MultipleCrossPromotionButton>(
        R"({"promo": "not json"})",
        [](MultipleCrossPromotionButton* b) { b->remoteConfig_key_android = "promo"; });
    EXPECT_TRUE(scene.h.log.Contains("RemoteConfig key 'promo' does not exist"));
    EXPECT_FALSE(button->currentCrossPromotion());
    EXPECT_EQ(button->currentLink(), "https://default.example/app");
}

TEST(SingleCrossPromotionButton, AnEmptyPictureAddressKeepsTheDefaultLinkAndAClosedGateOpensNothing) {
    PromoScene scene;
    auto* button = scene.Build<SingleCrossPromotionButton>(R"({"link": "https://b.example", "image": ""})",
                                                           [](SingleCrossPromotionButton* b) {
                                                               b->m_crossPromo_Android = {"link", "image"};
                                                           });
    scene.h.StepSeconds(1);
    EXPECT_EQ(button->currentLink(), "https://default.example/app");
    ASSERT_TRUE(scene.h.Tap("Promo"));
    scene.gate.gate->popup()->Close();
    scene.h.StepSeconds(1);
    EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST(CrossPromoEffects, TheDragThresholdFollowsTheScreenDensityRoundedHalfToEven) {
    struct Case {
        float dpi;
        int pixels;
    };
    // Pixels are 8 * dpi / 100: 420 gives 33.6 and so 34. Halves go to the even neighbour: 106.25
    // gives 8.5 and so 8, 118.75 gives 9.5 and so 10.
    for (Case c : {Case{420, 34}, Case{160, 13}, Case{100, 8}, Case{106.25f, 8}, Case{118.75f, 10}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(CrossPromo::AdaptingEventSystemDragThreshold::PixelDragFor(c.dpi, 8, 100), c.pixels);
    }
    engine::test::Harness h;
    h.BuildScene([] {
        engine::GameObject::Create("Drag")->AddComponent<CrossPromo::AdaptingEventSystemDragThreshold>();
    });
    EXPECT_EQ(engine::EventSystem::current().pixelDragThreshold,
              CrossPromo::AdaptingEventSystemDragThreshold::PixelDragFor(engine::Screen::dpi(), 8, 100));
}

TEST(CrossPromoEffects, TheSpinnerAndThePulseStopInPausedTimeAndThePulseRestartsAtItsMiddle) {
    engine::test::Harness h;
    CrossPromo::LocalRotateUI* spinner = nullptr;
    CrossPromo::LocalZoomEffectUI* zoom = nullptr;
    h.BuildScene([&] {
        spinner = engine::GameObject::Create("Spinner")->AddComponent<CrossPromo::LocalRotateUI>();
        zoom = engine::GameObject::Create("Zoom")->AddComponent<CrossPromo::LocalZoomEffectUI>();
    });
    h.StepSeconds(0.5f);
    // Half a second at 200 degrees per second; the tolerance of 4 is 0.02 seconds of turning.
    EXPECT_NEAR(spinner->transform()->localEulerZ(), -100, 4);
    engine::Time::setTimeScale(0);
    float angle = spinner->transform()->localEulerZ(), scale = zoom->transform()->localScale().x;
    h.StepSeconds(0.5f);
    EXPECT_EQ(spinner->transform()->localEulerZ(), angle);
    EXPECT_EQ(zoom->transform()->localScale().x, scale);
    // The clock runs again before the pulse is switched off and on, otherwise the next frame would
    // add no time to it.
    engine::Time::setTimeScale(1);
    zoom->gameObject()->SetActive(false);
    zoom->gameObject()->SetActive(true);
    h.Step();
    // One frame after the enabling: 1.25 and growing.
    float t = engine::test::Harness::kDelta;
    // The scale swings between 1 and 1.5 once a second; at t = 0 the sine is 0, which gives 1 +
    // 0.5 / 2 = 1.25.
    EXPECT_NEAR(zoom->transform()->localScale().x,
                1 + 0.5f * (std::sin(2 * std::numbers::pi_v<float> * t) + 1) / 2, 1e-3);
}

}  // namespace
}  // namespace Quenzibo
