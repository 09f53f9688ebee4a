/*
 * Drives the shortcuts on one card that has a rect, an image and a canvas group, first to their
 * ends and then cut off halfway by destroying the card. The harness steps the time. The second
 * half starts from the values the first half ended on, so the two cannot be swapped.
 */
#include "engine/ui/UiShortcuts.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/CanvasGroup.hpp"

using namespace engine;

TEST(UiShortcuts, MoveResizeTintFadeAndFillUiObjects) {
    test::Harness h;
    GameObject* go = test::MakeRect("Card", test::MakeCanvas(), {0, 0, 100, 100});
    auto* rt = RectTransform::Of(go);
    auto* image = go->GetComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    image->fillAmount = 0;
    DOAnchorPos(rt, {40, 80}, 0.5f);
    DOSizeDelta(rt, {200, 50}, 0.5f);
    DOColor(image, Color(1, 0, 0, 1), 0.5f);
    DOFade(group, 0.25f, 0.5f);
    DOFillAmount(image, 2, 0.5f);  // past the end is clamped
    h.StepSeconds(0.25f);
    EXPECT_GT(rt->anchoredPosition().x, 0);
    EXPECT_LT(rt->anchoredPosition().x, 40);
    // 0.25 + 0.3 s and two more frames pass the 0.5 s duration, so end values can be compared
    // exactly.
    h.StepSeconds(0.3f + 2 * test::Harness::kDelta);
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{40, 80}));
    EXPECT_EQ(rt->sizeDelta(), (Vec2{200, 50}));
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);

    DOFade(image, 0, 1);
    DOAnchorPosY(rt, 0, 1);
    h.StepSeconds(0.5f);
    EXPECT_EQ(image->color.r, 1) << "a fade leaves the colour";
    EXPECT_GT(image->color.a, 0);
    EXPECT_EQ(rt->anchoredPosition().x, 40);
    // Half of the 1 s tweens is still to run here, so both are alive when their target goes.
    Object::Destroy(go);
    h.Step(2);  // ASan proves the tweens never write to the freed components
    EXPECT_EQ(TweenManager::TotalCount(), 0);
}
