#include "games/airplane/Airplane_CategoryButton.hpp"

#include "games/airplane/Airplane_Manager.hpp"

namespace Tumblewick::Games::Airplane {

void Airplane_CategoryButton::Start() {
    _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    if (_button) _button->onClick.Add(this, &Airplane_CategoryButton::OnClick);
}

void Airplane_CategoryButton::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &Airplane_CategoryButton::OnClick);
}

void Airplane_CategoryButton::OnClick() {
    if (!_manager) return;
    _manager->SetCategory(_category);
    if (_icon) _manager->SetChangeCategoryButtonIcon(_icon->sprite(), _icon->color);
}

}  // namespace Tumblewick::Games::Airplane
