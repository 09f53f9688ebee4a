// The row of holes: the round's shuffle, its show and hide, and the hole that fits a shape.
#include "games/shapesorter/ShapeSorter_HolesLayout.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "games/shapesorter/ShapeSorter_PiecesLayout.hpp"

namespace Tumblewick::Games::ShapeSorter {

// Shuffles the holes for a round, finds the hole for a shape, and plays the row's show and hide.
// Initialize shuffles first and then lets the frame end before its caller carries on. The two
// animation routines start a sequence and wait for its length, so a caller that awaits them
// resumes once that time is over.
engine::Routine ShapeSorter_HolesLayout::Initialize() {
    RandomizeHolesOrder();
    co_await engine::WaitForEndOfFrame();
}

void ShapeSorter_HolesLayout::RandomizeHolesOrder() {
    MoveToEndInRandomOrder(_holes);
}

ShapeSorter_Hole* ShapeSorter_HolesLayout::GetHoleWithShape(ShapeSorter_Shape shape) const {
    // Empty handles are skipped; if two holes share a shape, the earlier one in _holes wins.
    for (auto& hole : _holes)
        if (hole && hole->Shape == shape) return hole.get();
    engine::Log::Warning("WARNING! Couldn't find hole with shape: " + std::string(ShapeName(shape)));
    return nullptr;
}

engine::Routine ShapeSorter_HolesLayout::ShowAnimation() {
    // Without an animation component the routine ends at once, so the round is not held up.
    if (!_tweenAnimations) co_return;
    engine::SequencePtr sequence = _tweenAnimations->DoShowAnimation(false);
    if (sequence) co_await engine::WaitForSeconds(sequence->Duration(true));
}

engine::Routine ShapeSorter_HolesLayout::HideAnimation() {
    if (!_tweenAnimations) co_return;
    engine::SequencePtr sequence = _tweenAnimations->DoHideAnimation(false);
    if (sequence) co_await engine::WaitForSeconds(sequence->Duration(true));
}

}  // namespace Tumblewick::Games::ShapeSorter
