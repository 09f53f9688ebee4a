// The letter carousel: a snapping scroll of big buttons that always comes to rest with one of them in
// the centre. The button that comes to rest there is pressed before the one it replaces is deselected
// (so a letter's voice stops the song it follows). It answers the tutorials' questions: the centred
// button, a neighbour and the centred letter.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/ScrollSnap.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_Button;

class MusicalLearning_Scroll : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::ScrollSnap> _scrollSnap;
    std::vector<engine::Handle<MusicalLearning_Button>> _buttons;  // entry i is panel i

    int CenteredPanel() const;
    void GoToPanel(int index);
    // Turns the view's own dragging on or off; taps still scroll it.
    void SetInputEnabled(bool enabled);

    // The panel beside `centred` among `count` on the side of `offset` (−1 left, +1 right), or on the
    // other side at an end of the row: the carousel does not loop, so a neighbour past an end would be
    // the card at the far end, off screen, and a tutorial pointing there could never be finished.
    static int Neighbour(int centred, int offset, int count);
    MusicalLearning_Button* Tutorial_GetCenteredButton() const;
    // The left neighbour when `forceLeft` (the right one on the first card), else either neighbour by a
    // coin flip.
    MusicalLearning_Button* Tutorial_GetSideButton(bool forceLeft) const;
    // The centred button's letter; empty when it is not a letter button.
    std::string GetCenteredLetter() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnCentered(int centered, int selected);
    MusicalLearning_Button* ButtonAt(int index) const;
};

}  // namespace Tumblewick::Games::MusicalLearning
