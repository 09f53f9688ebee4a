// The carousel's tick effect.
#include "games/musicallearning/MusicalLearning_ScrollSound.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/musicallearning/MusicalLearning_Button.hpp"

namespace Tumblewick::Games::MusicalLearning {

// The handler stays bound from here until OnDestroy; with no scroll snap set, the component does
// nothing.
void MusicalLearning_ScrollSound::Awake() {
    if (_scrollSnap) _scrollSnap->onItemTransition.Add(this, &MusicalLearning_ScrollSound::OnItemTransition);
}

void MusicalLearning_ScrollSound::OnDestroy() {
    if (_scrollSnap)
        _scrollSnap->onItemTransition.Remove(this, &MusicalLearning_ScrollSound::OnItemTransition);
}

// Called for an item on the move with its distance. Items that carry no MusicalLearning_Button are
// passed over, so other objects can sit in the carousel too.
void MusicalLearning_ScrollSound::OnItemTransition(engine::RectTransform* item, float distance) {
    if (!item) return;
    if (auto* button = item->gameObject()->GetComponent<MusicalLearning_Button>())
        button->OnTransition(distance);
}

}  // namespace Tumblewick::Games::MusicalLearning
