// The language chooser of the settings popup: a snapping scroll of language labels that starts on the
// current language and sets the language of every panel it settles on.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "shell/menu/Menu_LanguageText.hpp"

namespace Tumblewick::Menu {

class Menu_LanguageScroll : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::ScrollSnap> _scrollSnap;
    std::vector<engine::Handle<Menu_LanguageText>> _languageTexts;  // in panel order

    void Awake() override;
    void Start() override;

  private:
    void OnPanelCentered(int centered, int previous);
};

}  // namespace Tumblewick::Menu
