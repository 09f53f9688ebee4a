// A character that dances while a song plays (the carousel's song mode and the animal wheel's music
// mode): it pops in and dances, and goes back to idle as it pops out. On a screen narrower than the
// one it was drawn for it shrinks in proportion.
#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_SongModeCharacter : public engine::Component {
  public:
    static constexpr const char* kDanceTrigger = "Dance";
    static constexpr const char* kIdleTrigger = "Idle";

    // Scene-set.
    engine::Handle<engine::Animator> _animator;
    engine::Handle<TweenAnimations> _tweenAnimations;
    engine::Handle<engine::RectTransform> _fullscreenRectReference;
    float _originalWidth = 1920;

    // The factor a character is scaled by on a screen `width` wide.
    static float FitScale(float width, float originalWidth) {
        return width < originalWidth && originalWidth > 0 ? width / originalWidth : 1;
    }

    void Show();
    void Hide();

    void Awake() override;
};

// A character as the scenes place it: a picture under `parent` at `anchor`, `size` units on a screen
// as wide as `originalWidth`, hidden until its first Show.
MusicalLearning_SongModeCharacter* BuildSongModeCharacter(engine::GameObject* parent, const std::string& name,
                                                          const std::string& sprite, engine::Vec2 anchor,
                                                          engine::Vec2 size, engine::RectTransform* screen);

}  // namespace Tumblewick::Games::MusicalLearning
