// The row of loose pieces: shuffled left to right and nudged at the start of each round, brought in
// one after another from above in a second random order, and the list of pieces still to go in.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/shapesorter/ShapeSorter_Piece.hpp"

namespace Tumblewick::Games::ShapeSorter {

class ShapeSorter_PiecesLayout : public engine::Component {
  public:
    // Scene-set; the array order is the tutorial's order.
    std::vector<engine::Handle<ShapeSorter_Piece>> _pieces;
    std::string _pieceAppearAudioClip;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::HorizontalLayoutGroup> _layoutGroup;
    engine::Vec2 _pieceOffsetXRange;
    engine::Vec2 _pieceOffsetYRange;
    engine::Handle<engine::RectTransform> _outOfScreenReferenceRect;
    float _enterPieceDuration = 0;
    float _timeBetweenPiecesEntering = 0;
    engine::Ease _enterPieceEase = engine::Ease::Linear;

    // Shuffles and places the pieces for a new round; ends a frame later, once they are laid out.
    engine::Routine Initialize();
    // The staggered entry; the caller waits for its full duration.
    engine::SequencePtr DoEnterAnimation();
    bool AreTherePiecesLeft() const { return !_pendingPieces.empty(); }
    void RemovePiece(ShapeSorter_Piece* piece);
    ShapeSorter_Piece* Tutorial_GetNextTutorialPiece() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void RandomizePiecesOrder();
    void InitializePieces();
    void SetHidden();

    std::vector<ShapeSorter_Piece*> _pendingPieces;
    engine::SequencePtr _enterSequence;
};

// Moves the objects to the end of their parent's children in a uniformly random order, which a layout
// group then turns into a random left-to-right order.
template <class T>
void MoveToEndInRandomOrder(const std::vector<engine::Handle<T>>& items) {
    std::vector<engine::Handle<T>> left = items;
    for (std::size_t n = items.size(); n > 0; --n) {
        int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        if (left[pick]) left[pick]->gameObject()->SetAsLastSibling();
        left.erase(left.begin() + pick);
    }
}

}  // namespace Tumblewick::Games::ShapeSorter
