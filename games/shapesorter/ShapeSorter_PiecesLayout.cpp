// The row of loose pieces: the round's shuffle and nudges, the staggered entry and the pending list.
#include "games/shapesorter/ShapeSorter_PiecesLayout.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::ShapeSorter {

// Prepares the pieces for each round, brings them in one by one and keeps the list of those still
// to be placed. Initialize has to finish before DoEnterAnimation, because the entry takes each
// piece's present height as its goal. The row stays invisible from SetHidden until the entry
// sequence starts. A piece leaves the pending list through RemovePiece, while the tutorial goes by
// the piece's own dropped flag.
void ShapeSorter_PiecesLayout::Awake() {
    SetHidden();
}

void ShapeSorter_PiecesLayout::OnDestroy() {
    // The sequence's callbacks use this layout, so it must not run on after it.
    if (_enterSequence) _enterSequence->Kill(false);
}

void ShapeSorter_PiecesLayout::SetHidden() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
    // Switched on again each round so that the group can set out the row afresh.
    if (_layoutGroup) _layoutGroup->setEnabled(true);
}

engine::Routine ShapeSorter_PiecesLayout::Initialize() {
    _pendingPieces.clear();
    for (auto& piece : _pieces)
        if (piece) _pendingPieces.push_back(piece.get());
    SetHidden();
    RandomizePiecesOrder();
    // The group needs the frame to place the shuffled pieces; it is then switched off so that it
    // does not undo the nudges, the entry or a drag.
    co_await engine::WaitForEndOfFrame();
    if (_layoutGroup) _layoutGroup->setEnabled(false);
    InitializePieces();
}

void ShapeSorter_PiecesLayout::RandomizePiecesOrder() {
    MoveToEndInRandomOrder(_pieces);
}

void ShapeSorter_PiecesLayout::InitializePieces() {
    for (auto& piece : _pieces) {
        if (!piece) continue;
        // In each range x is the low end and y the high end: with -20 and 20, a piece at 300 lands
        // between 280 and 320.
        float dx = engine::Random::Range(_pieceOffsetXRange.x, _pieceOffsetXRange.y);
        float dy = engine::Random::Range(_pieceOffsetYRange.x, _pieceOffsetYRange.y);
        auto* rect = engine::RectTransform::Of(piece->gameObject());
        rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2{dx, dy});
        // Comes after the nudge, so the nudged spot is the one a piece returns to.
        piece->Initialize();
    }
}

engine::SequencePtr ShapeSorter_PiecesLayout::DoEnterAnimation() {
    _enterSequence = engine::Sequence::Create();
    // A copy to draw from, so _pieces keeps its order; each pass removes one entry, which ends the
    // loop.
    std::vector<engine::Handle<ShapeSorter_Piece>> left = _pieces;
    float fromY = _outOfScreenReferenceRect ? _outOfScreenReferenceRect->position().y : 0;
    for (int i = 0; !left.empty(); ++i) {
        int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        engine::Handle<ShapeSorter_Piece> piece = left[pick];
        left.erase(left.begin() + pick);
        // An empty handle still uses up its turn and leaves a gap in the entry.
        if (!piece) continue;
        engine::Transform* t = piece->transform();
        // From() makes fromY the start and the piece's present height the end.
        auto enter = engine::DOMoveY(t, fromY, _enterPieceDuration)
                         ->From()
                         ->SetEase(_enterPieceEase)
                         ->OnStart([this] {
                             if (auto* audio = Quenzibo::AudioManager::Instance();
                                 audio && !_pieceAppearAudioClip.empty())
                                 audio->PlaySound(_pieceAppearAudioClip, 1.0f, 1.0f);
                         })
                         ->OnComplete([piece] {
                             if (!piece) return;
                             // Floating waits for the entry to end, as both tween the height.
                             piece->StartFloatingTween();
                             piece->SetInputEnabled(true);
                         });
        // With 0.2 s between pieces, the third one drawn starts at 0.4 s, whether or not the
        // earlier ones have arrived.
        _enterSequence->Insert(static_cast<float>(i) * _timeBetweenPiecesEntering, enter);
    }
    _enterSequence->OnStart([this] {
        if (_canvasGroup) _canvasGroup->alpha = 1;
    });
    return _enterSequence;
}

void ShapeSorter_PiecesLayout::RemovePiece(ShapeSorter_Piece* piece) {
    // Removing a piece that is not in the list changes nothing.
    _pendingPieces.erase(std::remove(_pendingPieces.begin(), _pendingPieces.end(), piece),
                         _pendingPieces.end());
}

ShapeSorter_Piece* ShapeSorter_PiecesLayout::Tutorial_GetNextTutorialPiece() const {
    // Goes in the order of _pieces and skips a piece still flying into its hole, though that one
    // is still pending.
    for (auto& piece : _pieces)
        if (piece && !piece->DroppedInHole()) return piece.get();
    return nullptr;
}

}  // namespace Tumblewick::Games::ShapeSorter
