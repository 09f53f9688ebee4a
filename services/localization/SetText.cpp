/*
 * Keeps a label in step with the current language. Awake fetches the label, Start shows the first
 * text and subscribes Refresh to language changes, and OnDestroy unsubscribes it. Refresh looks
 * the code up in Localization and passes the result to the virtual ApplyText, which alone writes
 * the label, so a subclass can reshape the text without touching the lookup.
 */
#include "services/localization/SetText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo {

namespace {
// Backslash and n becomes a line feed, backslash and r a carriage return.
std::string BreaksMadeReal(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has no partner; '\0' matches neither letter, so the
        // backslash is copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 'r')) {
            out += next == 'n' ? '\n' : '\r';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

void SetText::Awake() {
    _label = GetComponent<engine::Text>();
}

void SetText::Start() {
    Refresh();
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &SetText::Refresh);
}

void SetText::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &SetText::Refresh);
}

void SetText::SetTextCode(const std::string& code) {
    textCode = code;
    Refresh();
}

void SetText::Refresh() {
    // Setting an empty code later therefore leaves the previous text on show.
    if (textCode.empty()) return;
    Localization* localization = Localization::Instance();
    if (!localization) {
        engine::Log::Warning("[SetText.Refresh] There is no Localization; '" + name() + "' keeps its text");
        return;
    }
    ApplyText(localization->GetText(localization->language(), textCode));
}

void SetText::ApplyText(const std::string& text) {
    if (_label) _label->text = BreaksMadeReal(text);
}

}  // namespace Quenzibo
