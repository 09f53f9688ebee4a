// A hole of the shape sorter: the hole under the finger, its sparkles and its tutorial glow.
#include "games/shapesorter/ShapeSorter_Hole.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/shapesorter/ShapeSorter_BoardHost.hpp"
#include "games/shapesorter/ShapeSorter_HoleParticlesManager.hpp"
#include "shell/layout/MathExtensions.hpp"

namespace Tumblewick::Games::ShapeSorter {

void ShapeSorter_Hole::OnDestroy() {
    if (_tutorialFadeTween) _tutorialFadeTween->Kill(false);
}

void ShapeSorter_Hole::OnPointerEnter(engine::PointerEventData&) {
    ShapeSorter_BoardHost* manager = ShapeSorter_BoardHost::Current();
    if (manager && manager->InputEnabled()) manager->SetHoleBeingPointedAt(this);
}

void ShapeSorter_Hole::OnPointerExit(engine::PointerEventData&) {
    // Whatever hole it held: enter and leave of two holes may come in either order within a frame.
    ShapeSorter_BoardHost* manager = ShapeSorter_BoardHost::Current();
    if (manager && manager->InputEnabled()) manager->SetHoleBeingPointedAt(nullptr);
}

void ShapeSorter_Hole::PlayParticles() {
    ShapeSorter_BoardHost* manager = ShapeSorter_BoardHost::Current();
    if (!manager || !manager->HolesParticlesManager()) return;
    manager->HolesParticlesManager()->PlayParticles(gameObject()->GetSiblingIndex(), transform()->position());
}

void ShapeSorter_Hole::Tutorial_SetHighlight(bool highlight) {
    if (!_tutorialHighlightImage) return;
    if (_tutorialFadeTween) _tutorialFadeTween->Kill(false);
    engine::Image* glow = _tutorialHighlightImage.get();
    if (highlight) {
        glow->color = MathExtensions::SetAlpha(glow->color, 0);
        _tutorialFadeTween =
            engine::DOFade(glow, 1, 0.5f)->OnStart([glow] { glow->gameObject()->SetActive(true); });
    } else {
        _tutorialFadeTween =
            engine::DOFade(glow, 0, 0.5f)->OnComplete([glow] { glow->gameObject()->SetActive(false); });
    }
}

}  // namespace Tumblewick::Games::ShapeSorter
