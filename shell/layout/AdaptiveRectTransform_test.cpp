/*
 * Checks the adaptive components in a built scene: margins and scale that follow the screen's
 * shape, and stretch margins that follow the parent's size. Each test sets the screen size before
 * building the scene, since components that act on Awake read it then. Stepping the harness
 * afterwards runs the first update, so checks before and after a step tell the two moments apart.
 */
#include "shell/layout/AdaptiveRectTransform.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "shell/layout/AdaptativeRectTransformStrechMargin.hpp"
#include "shell/layout/AdaptiveScale.hpp"

using engine::GameObject;
using engine::RectTransform;
using engine::Screen;
using engine::Vec2;

TEST(AdaptiveLayout, BlendsPhoneAndTabletValuesByTheScreenShape) {
    // Reference ratios 0.3 and 0.85, phone anchor 0.1, tablet 0.3.
    struct Case {
        int width, height;
        float left;
    };
    // The ratios are 0.3, 0.2, 0.575, 0.85 and about 1.78. The middle one is halfway, (0.575 -
    // 0.3) / 0.55 = 0.5, so left is 0.2; the second and last lie outside the reference range and
    // stop at its ends.
    for (Case c : {Case{300, 1000, 0.1f},
                   {200, 1000, 0.1f},
                   {575, 1000, 0.2f},
                   {850, 1000, 0.3f},
                   {1920, 1080, 0.3f}}) {
        engine::test::Harness h;
        Screen::SetSize(c.width, c.height);
        RectTransform* rect = nullptr;
        GameObject* scaled = nullptr;
        h.BuildScene([&] {
            GameObject* canvas = engine::test::MakeCanvas();
            GameObject* panel = engine::CreateUIObject("panel", canvas, {100, 40});
            rect = RectTransform::Of(panel);
            // Starting x anchors and offsets differ from every expected result, so a pass shows
            // they were really written.
            rect->setAnchors({0.4f, 0.2f}, {0.6f, 0.8f});
            rect->setOffsetMin({12, 5});
            rect->setOffsetMax({-12, -7});
            auto* adaptive = panel->AddComponent<AdaptiveRectTransform>();
            adaptive->InitOnAwake = true;
            scaled = GameObject::Create("scaled");
            auto* scale = scaled->AddComponent<AdaptiveScale>();
            scale->PhoneScale = 1;
            scale->TabletScale = 2;
        });
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_NEAR(rect->anchorMin().x, c.left, 1e-5);
        EXPECT_NEAR(rect->anchorMax().x, 1 - c.left, 1e-5);
        EXPECT_EQ(rect->anchorMin().y, 0.2f);  // y anchors and offsets are kept
        EXPECT_EQ(rect->anchorMax().y, 0.8f);
        EXPECT_EQ(rect->offsetMin(), Vec2(0, 5));
        EXPECT_EQ(rect->offsetMax(), Vec2(0, -7));
        EXPECT_EQ(scaled->transform()->localScale().x, 1) << "not before its first update";
        h.Step();
        // Turns the expected anchor back into the blend fraction, as both components use the same
        // reference ratios: left 0.2 is fraction 0.5, so the scale is 1.5.
        float s = 1 + (c.left - 0.1f) / 0.2f;
        EXPECT_NEAR(scaled->transform()->localScale().x, s, 1e-5);
        EXPECT_NEAR(scaled->transform()->localScale().z, s, 1e-5);
    }
}

TEST(AdaptiveLayout, EqualReferenceRatiosAlwaysGiveThePhoneValueAndActOnce) {
    engine::test::Harness h;
    Screen::SetSize(1000, 500);
    RectTransform* rect = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = engine::test::MakeCanvas();
        GameObject* panel = engine::CreateUIObject("panel", canvas, {100, 40});
        rect = RectTransform::Of(panel);
        auto* adaptive = panel->AddComponent<AdaptiveRectTransform>();
        // The screen's ratio is 2, above both references, yet the phone value is still expected.
        adaptive->_phoneAspectRatio = adaptive->_tabletAspectRatio = 1;
        adaptive->PhoneLeftAnchor = 0.25f;
        adaptive->HeightSameAsWidth = true;
    });
    h.Step();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.25f);
    // Anchors 0.25 and 0.75 span half of a width of 1000.
    EXPECT_FLOAT_EQ(rect->rect().width, 500);
    EXPECT_FLOAT_EQ(rect->rect().height, 500) << "height follows the width";
    // Moved by hand: a second run of the component would put 0.25 back.
    rect->setAnchorMin({0, 0.5f});
    h.Step();
    EXPECT_EQ(rect->anchorMin().x, 0) << "later screen changes are not followed";
}

TEST(AdaptiveLayout, StretchMarginsScaleWithTheParent) {
    engine::test::Harness h;
    Screen::SetSize(800, 600);
    RectTransform *parent = nullptr, *child = nullptr;
    Quarrow::AdaptativeRectTransformStrechMargin* margin = nullptr;
    h.BuildScene([&] {
        GameObject* p = engine::test::MakeRect("parent", engine::test::MakeCanvas(), {0, 0, 400, 200}, false);
        parent = RectTransform::Of(p);
        GameObject* c = engine::CreateUIObject("child", p);
        child = RectTransform::Of(c);
        child->Stretch();
        child->setOffsetMin({20, 10});
        child->setOffsetMax({-40, -30});
        margin = c->AddComponent<Quarrow::AdaptativeRectTransformStrechMargin>();
    });
    EXPECT_EQ(child->offsetMin(), Vec2(20, 10));
    parent->setSizeDelta({800, 100});  // grown before the first update
    h.Step();
    // The parent went from 400 x 200 to 800 x 100, so x margins double and y margins halve.
    EXPECT_EQ(child->offsetMin(), Vec2(40, 5));
    EXPECT_EQ(child->offsetMax(), Vec2(-80, -15));
    parent->setSizeDelta({200, 400});
    h.Step();
    EXPECT_EQ(child->offsetMin(), Vec2(40, 5)) << "only the first update adapts by itself";
    margin->AdaptMargin();
    // Against the starting 400 x 200 the parent is now half as wide and twice as tall: 20 becomes
    // 10 and 10 becomes 20.
    EXPECT_EQ(child->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vec2(-20, -60));
}
