// A button of the category menu: a tap picks its category (ending the menu's wait) and puts its icon
// on the change-category button.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Manager;

class Airplane_CategoryButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _icon;
    Airplane_ObjectiveCategoryPtr _category;

    void OnClick();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Handle<Airplane_Manager> _manager;
};

}  // namespace Tumblewick::Games::Airplane
