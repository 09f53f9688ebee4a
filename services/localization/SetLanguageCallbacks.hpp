// Button targets for choosing the language: the same steps as the texts service's own operations.
#pragma once
#include "engine/core/Application.hpp"
#include "engine/core/Component.hpp"

namespace Quenzibo {

class SetLanguageCallbacks : public engine::Component {
  public:
    void PrevLanguage();
    void NextLanguage();
    void SetLanguage(engine::SystemLanguage language);
};

}  // namespace Quenzibo
