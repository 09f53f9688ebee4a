// The menu's version label.
#include "shell/menu/Menu_VersionText.hpp"

#include "engine/core/Application.hpp"

namespace Tumblewick {

void Menu_VersionText::Awake() {
    if (_text) _text->text = engine::Application::version();
}

}  // namespace Tumblewick
