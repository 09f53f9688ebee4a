// The dancing character of the song and music modes.
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"

namespace Tumblewick::Games::MusicalLearning {

void MusicalLearning_SongModeCharacter::Awake() {
    if (!_fullscreenRectReference) return;
    // Multiplies the scale the scene gave instead of replacing it. With an _originalWidth of 1920,
    // a screen 1440 wide gives 1440 / 1920 = 0.75, while one 2400 wide gives 1, so a character
    // shrinks but isn't enlarged.
    float factor = FitScale(_fullscreenRectReference->rect().width, _originalWidth);
    transform()->setLocalScale(transform()->localScale() * factor);
}

void MusicalLearning_SongModeCharacter::Show() {
    engine::SequencePtr shown = _tweenAnimations ? _tweenAnimations->DoShowAnimation(false) : nullptr;
    // The callback may run after this character is gone, so it captures a handle of its own rather
    // than `this` and checks it before use.
    engine::Handle<engine::Animator> animator = _animator;
    auto dance = [animator] {
        if (animator) animator->SetTrigger(kDanceTrigger);
    };
    // The dance is appended to the pop-in, so it begins when that has ended. With no sequence to
    // wait for, it begins at once.
    if (shown)
        shown->AppendCallback(dance);
    else
        dance();
}

void MusicalLearning_SongModeCharacter::Hide() {
    // The idle trigger goes out before the hide animation starts, so the character calms down
    // while it shrinks, not afterwards.
    if (_animator) _animator->SetTrigger(kIdleTrigger);
    if (_tweenAnimations) _tweenAnimations->DoHideAnimation(false);
}

MusicalLearning_SongModeCharacter* BuildSongModeCharacter(engine::GameObject* parent, const std::string& name,
                                                          const std::string& sprite, engine::Vec2 anchor,
                                                          engine::Vec2 size, engine::RectTransform* screen) {
    using namespace engine;
    // The character's own object takes the screen fit, the pop-in scales the one below it and the
    // dance moves the picture.
    GameObject* go = CreateUIObjectAt(name, parent, anchor, size);
    GameObject* pop = CreateUIObject("Pop", go, size);
    GameObject* body = CreateUIObject("Body", pop, size);
    auto* picture = body->AddComponent<Image>();
    picture->setSprite(sprite);
    picture->preserveAspect = true;
    // The picture must not catch touches meant for what lies beneath it.
    picture->raycastTarget = false;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger(MusicalLearning_SongModeCharacter::kIdleTrigger);
    controller->AddTrigger(MusicalLearning_SongModeCharacter::kDanceTrigger);
    controller->AddState(MusicalLearning_SongModeCharacter::kIdleTrigger, 2.4f, true).motion =
        ProceduralMotion::IdleSway(4, 0.03f);
    controller->AddState(MusicalLearning_SongModeCharacter::kDanceTrigger, 0.8f, true).motion =
        ProceduralMotion::Dance(20, 14, 1);
    // Each trigger shares its name with the state it leads to. Both transitions start from any
    // state, so Show and Hide can switch the motion at whatever point the other left it.
    controller->AddAnyStateTransition(MusicalLearning_SongModeCharacter::kIdleTrigger)
        .If(MusicalLearning_SongModeCharacter::kIdleTrigger);
    controller->AddAnyStateTransition(MusicalLearning_SongModeCharacter::kDanceTrigger)
        .If(MusicalLearning_SongModeCharacter::kDanceTrigger);
    auto* animator = body->AddComponent<Animator>();
    animator->setController(controller);
    auto* show = pop->AddComponent<Tumblewick::ScaleTweenAnimations>();
    show->HidingScale = {0, 0, 1};
    show->_hideInstantlyOnAwake = true;
    auto* character = go->AddComponent<MusicalLearning_SongModeCharacter>();
    // The animator sits on the body and the tween on the object above it, so the scaling and the
    // dance don't write to the same transform. _originalWidth keeps its default of 1920.
    character->_animator = animator;
    character->_tweenAnimations = show;
    character->_fullscreenRectReference = screen;
    return character;
}

}  // namespace Tumblewick::Games::MusicalLearning
