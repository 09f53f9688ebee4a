/*
 * Connects a click on the button to the manager's category menu, and passes icon changes and fades
 * on to the scene's components. Start looks up the manager once and subscribes OnClick, which
 * OnDestroy unsubscribes; a scene reference that is not set is skipped.
 */
#include "games/airplane/Airplane_ChangeCategoryButton.hpp"

#include "games/airplane/Airplane_Manager.hpp"

namespace Tumblewick::Games::Airplane {

void Airplane_ChangeCategoryButton::Start() {
    _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    if (_button) _button->onClick.Add(this, &Airplane_ChangeCategoryButton::OnClick);
}

void Airplane_ChangeCategoryButton::OnDestroy() {
    if (_button) _button->onClick.Remove(this, &Airplane_ChangeCategoryButton::OnClick);
}

void Airplane_ChangeCategoryButton::OnClick() {
    // True also plays the plane's exit animation; the manager's own round loop passes false when
    // it opens the menu itself.
    if (_manager) _manager->OpenCategorySelectionMenu(true);
}

void Airplane_ChangeCategoryButton::SetCurrentCategoryIcon(std::shared_ptr<engine::Sprite> categorySprite,
                                                           engine::Color categoryColor) {
    if (!_icon) return;
    _icon->setSprite(std::move(categorySprite));
    _icon->color = categoryColor;
}

void Airplane_ChangeCategoryButton::FadeIn() {
    if (_canvasGroupTweenAnimations) _canvasGroupTweenAnimations->DoShowAnimation(false);
}

void Airplane_ChangeCategoryButton::FadeOut() {
    if (_canvasGroupTweenAnimations) _canvasGroupTweenAnimations->DoHideAnimation(false);
}

}  // namespace Tumblewick::Games::Airplane
