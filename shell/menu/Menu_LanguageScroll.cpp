// The language chooser of the settings popup.
#include "shell/menu/Menu_LanguageScroll.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "services/localization/Localization.hpp"

namespace Tumblewick::Menu {

// Ties the panels to the languages by index: Start looks up the current language and goes to its
// panel, and each settling sets the language of the label at that place. _languageTexts must
// therefore stay in panel order.
void Menu_LanguageScroll::Awake() {
    if (_scrollSnap) _scrollSnap->onPanelSettled.Add(this, &Menu_LanguageScroll::OnPanelCentered);
}

void Menu_LanguageScroll::Start() {
    auto* texts = Quenzibo::Localization::Instance();
    if (!texts || !_scrollSnap) return;
    int index = -1;
    // The search stops at the first match, so of two labels with the same language the earlier one
    // is used. Empty entries are skipped but keep their index.
    for (int i = 0; i < static_cast<int>(_languageTexts.size()) && index < 0; ++i)
        if (_languageTexts[i] && _languageTexts[i]->Language == texts->language()) index = i;
    if (index < 0) {
        engine::Log::Warning(std::string("WARNING! Missing ") +
                             engine::SystemLanguageName(texts->language()) +
                             " in Language Texts list in Language Scroll.");
        // A language without a label starts the chooser on the first panel.
        index = 0;
    }
    _scrollSnap->GoToPanel(index, false);
}

// Every settling sets the language, also when it is the current one.
void Menu_LanguageScroll::OnPanelCentered(int centered, int) {
    auto* texts = Quenzibo::Localization::Instance();
    if (!texts || centered < 0 || centered >= static_cast<int>(_languageTexts.size()) ||
        !_languageTexts[centered])
        return;
    texts->SetLanguage(_languageTexts[centered]->Language);
}

}  // namespace Tumblewick::Menu
