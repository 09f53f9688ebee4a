#include "games/smartphone/Smartphone_IterativeTextsApp.hpp"

#include "services/localization/Localization.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_IterativeTextsApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    if (_currentIteration >= static_cast<int>(_texts.size()) || !_text) return;
    const Smartphone_IterativeText entry = _texts[_currentIteration];
    auto* texts = Quenzibo::Localization::Instance();
    _text->text = !entry.UseNameKey ? entry.Text : texts ? texts->GetText(entry.NameKey) : entry.NameKey;
}

void Smartphone_IterativeTextsApp::OnCompleteOpen() {
    Smartphone_App::OnCompleteOpen();
    if (_currentIteration >= static_cast<int>(_texts.size())) return;
    const Smartphone_IterativeText entry = _texts[_currentIteration];
    PlayClip(entry.OnOpenAudioClip);
    PlayClip(VoiceClip(entry.LocalizedAudioKey));
}

void Smartphone_IterativeTextsApp::OnCompleteClose() {
    Smartphone_App::OnCompleteClose();
    if (++_currentIteration >= static_cast<int>(_texts.size())) _currentIteration = 0;
}

}  // namespace Tumblewick::Games::Smartphone
