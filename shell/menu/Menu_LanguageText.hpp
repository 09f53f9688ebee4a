// One language label of the settings popup's language scroll: which language its panel stands for.
#pragma once
#include "engine/core/Application.hpp"
#include "engine/core/Component.hpp"

namespace Tumblewick::Menu {

class Menu_LanguageText : public engine::Component {
  public:
    engine::SystemLanguage Language = engine::SystemLanguage::English;  // scene-set
};

}  // namespace Tumblewick::Menu
