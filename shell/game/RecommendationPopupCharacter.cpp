// Fires the dance trigger once, when the character is created.
#include "shell/game/RecommendationPopupCharacter.hpp"

namespace Tumblewick::Games {

void RecommendationPopupCharacter::Awake() {
    if (_animator) _animator->SetTrigger(_startAnimationTrigger);
}

}  // namespace Tumblewick::Games
