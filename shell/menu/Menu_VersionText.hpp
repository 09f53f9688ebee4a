// The menu's version label: the application's version text.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace Tumblewick {

class Menu_VersionText : public engine::Component {
  public:
    engine::Handle<engine::Text> _text;  // scene-set

    void Awake() override;
};

}  // namespace Tumblewick
