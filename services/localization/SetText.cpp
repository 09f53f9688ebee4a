#include "services/localization/SetText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo {

namespace {
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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
    if (textCode.empty()) return;
    Localization* localization = Localization::Instance();
    if (!localization) {
        engine::Log::Warning("[SetText.Refresh] There is no Localization; '" + name() + "' keeps its text");
        return;
    }
    ApplyText(localization->GetText(localization->language(), textCode));
}

void SetText::ApplyText(const std::string& text) {
    std::string shown = text;
    ReplaceAll(shown, "\\n", "\n");
    ReplaceAll(shown, "\\r", "\r");
    if (_label) _label->text = shown;
}

}  // namespace Quenzibo
