// The button that reopens the category menu during a round (the plane flies out first); it wears the
// icon of the category in play.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Manager;

class Airplane_ChangeCategoryButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _icon;
    engine::Handle<TweenAnimations> _canvasGroupTweenAnimations;

    void OnClick();
    void SetCurrentCategoryIcon(std::shared_ptr<engine::Sprite> categorySprite, engine::Color categoryColor);
    void FadeIn();
    void FadeOut();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Handle<Airplane_Manager> _manager;
};

}  // namespace Tumblewick::Games::Airplane
