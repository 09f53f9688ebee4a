// The song holder's tween stopper.
#include "games/xylophone/Xylophone_SongHolderTweenDestroyer.hpp"

#include "engine/tween/Shortcuts.hpp"

namespace Tumblewick::Games::Xylophone {

void Xylophone_SongHolderTweenDestroyer::OnDestroy() {
    engine::DOKill(transform());
    if (_canvasGroup) engine::DOKill(_canvasGroup.get());
}

}  // namespace Tumblewick::Games::Xylophone
