/*
 * Builds the hand's object tree: a root with the `TutorialHand` and its canvas group, and four
 * child visuals. The root carries position, scale and fade, while each moving child loops its own
 * motion relative to the root, so the two do not disturb each other. The children are registered
 * in the order of the visual enum, which `TutorialHand` uses to index them.
 */
#include "shell/fx/TutorialHandTemplate.hpp"

#include <functional>

#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "shell/fx/Pictures.hpp"

namespace Tumblewick {
namespace {
using engine::GameObject;

// The visual's own endless motion; the hand's fades and moves are its component's.
void Loop(GameObject* go, engine::TweenAnimation::Factory motion, float seconds) {
    // With yoyo looping, `seconds` is the time one way, so a 0.45 s pulse takes 0.9 s there and
    // back.
    auto* loop = go->AddComponent<engine::TweenAnimation>();
    loop->animation = std::move(motion);
    loop->duration = seconds;
    loop->ease = engine::Ease::InOutSine;
    loop->loops = -1;
    loop->loopType = engine::LoopType::Yoyo;
}
}  // namespace

TutorialHand* BuildTutorialHand(GameObject* parent, const std::string& name) {
    GameObject* root = engine::CreateUIObject(name, parent, {220, 220});
    auto* hand = root->AddComponent<TutorialHand>();
    hand->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
    hand->_canvasGroup->blocksRaycasts = false;  // a hint never stops the child
    hand->_possibleHandSprites = Pictures::Get(std::vector<std::string>{"hand_point", "hand_point_index"});

    // Names and motions share one index, which must match the values of `TutorialHandVisual`; a
    // reordering here would make `SetVisual` activate the wrong child.
    const char* names[] = {"Default", "Scale", "MoveHorizontal", "MoveVertical"};
    const engine::TweenAnimation::Factory motions[] = {
        nullptr,
        [](GameObject* g, float d) { return engine::DOScale(g->transform(), 0.8f, d); },
        [](GameObject* g, float d) { return engine::DOAnchorPosX(engine::RectTransform::Of(g), 160, d); },
        [](GameObject* g, float d) { return engine::DOAnchorPosY(engine::RectTransform::Of(g), 160, d); },
    };
    for (int i = 0; i < 4; ++i) {
        GameObject* visual = engine::CreateUIObject(names[i], root, {220, 220});
        // The finger's tip, not the picture's middle, is the point shown.
        engine::RectTransform::Of(visual)->setPivot({0.4f, 0.95f});
        auto* image = visual->AddComponent<engine::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        if (motions[i]) Loop(visual, motions[i], i == 1 ? 0.45f : 0.7f);
        hand->_handObjects.emplace_back(visual);
        hand->_handImages.emplace_back(image);
    }
    // Deactivated last, once the visuals are in place; `Show` or a demonstration activates it.
    root->SetActive(false);
    return hand;
}

}  // namespace Tumblewick
