// The letter carousel's scroll.
#include "games/musicallearning/MusicalLearning_Scroll.hpp"

#include "engine/core/Random.hpp"
#include "games/musicallearning/MusicalLearning_Button.hpp"
#include "games/musicallearning/MusicalLearning_LetterButton.hpp"

namespace Tumblewick::Games::MusicalLearning {

// Turns the scroll view's settling into presses and deselections, and tells the game which card is
// centred or beside it. Awake subscribes OnCentered and OnDestroy removes the same pair, so the
// view does not call a destroyed carousel. The lookups start from CenteredPanel and end in
// ButtonAt, which gives null for an index outside the row.
void MusicalLearning_Scroll::Awake() {
    if (_scrollSnap) _scrollSnap->onPanelSettled.Add(this, &MusicalLearning_Scroll::OnCentered);
}

void MusicalLearning_Scroll::OnDestroy() {
    if (_scrollSnap) _scrollSnap->onPanelSettled.Remove(this, &MusicalLearning_Scroll::OnCentered);
}

void MusicalLearning_Scroll::OnCentered(int centered, int selected) {
    if (centered == selected) return;  // back to rest where it was: nothing changes
    if (MusicalLearning_Button* button = ButtonAt(centered)) button->PressButtonEffect();
    if (MusicalLearning_Button* button = ButtonAt(selected)) button->Deselect();
}

MusicalLearning_Button* MusicalLearning_Scroll::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[static_cast<std::size_t>(index)].get();
}

int MusicalLearning_Scroll::CenteredPanel() const {
    // Without a scroll view the first panel counts as centred.
    return _scrollSnap ? _scrollSnap->CurrentPanel() : 0;
}

void MusicalLearning_Scroll::GoToPanel(int index) {
    if (_scrollSnap && _scrollSnap->panelCount() > 0) _scrollSnap->GoToPanel(index);
}

void MusicalLearning_Scroll::SetInputEnabled(bool enabled) {
    if (_scrollSnap) _scrollSnap->SetDraggingEnabled(enabled);
}

int MusicalLearning_Scroll::Neighbour(int centred, int offset, int count) {
    // An empty row also gives 0, which ButtonAt then turns into null.
    if (count <= 1) return 0;
    int side = centred + offset;
    // With 27 cards and the last centred, 26 + 1 is off the row, so the result is 26 - 1 = 25.
    return side >= 0 && side < count ? side : centred - offset;
}

MusicalLearning_Button* MusicalLearning_Scroll::Tutorial_GetCenteredButton() const {
    return ButtonAt(CenteredPanel());
}

MusicalLearning_Button* MusicalLearning_Scroll::Tutorial_GetSideButton(bool forceLeft) const {
    // When the left is forced no random number is drawn.
    int offset = forceLeft || engine::Random::Range(0, 100) < 50 ? -1 : 1;
    return ButtonAt(Neighbour(CenteredPanel(), offset, static_cast<int>(_buttons.size())));
}

std::string MusicalLearning_Scroll::GetCenteredLetter() const {
    // The cast gives null both for the song button and for no button at all, so either yields an
    // empty letter.
    auto* letter = dynamic_cast<MusicalLearning_LetterButton*>(ButtonAt(CenteredPanel()));
    return letter ? letter->Letter : std::string();
}

}  // namespace Tumblewick::Games::MusicalLearning
