// What a menu game button's click does: a scroll panel centres itself or, when centred, opens its game.
#pragma once
#include "engine/core/Component.hpp"

namespace Tumblewick::Menu {

class Menu_GameButton;
class Menu_Manager;

class Menu_GameButtonOnClickBehaviour : public engine::Component {
  public:
    // Scene-set: the game button of the same object.
    engine::Handle<Menu_GameButton> _gameButton;

    virtual void OnClick() = 0;

  protected:
    Menu_Manager* manager() const;
};

// The behaviour of the panels of the snapping games scroll.
class Menu_ScrollGameButtonOnClickBehaviour : public Menu_GameButtonOnClickBehaviour {
  public:
    void OnClick() override;
    int index() const { return _index; }

  private:
    int _index = -1;  // the panel's place, taken on the first click
};

}  // namespace Tumblewick::Menu
