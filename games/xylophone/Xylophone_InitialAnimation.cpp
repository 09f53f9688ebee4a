// The xylophone's start cascade.
#include "games/xylophone/Xylophone_InitialAnimation.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "games/xylophone/Xylophone_Key.hpp"

namespace Tumblewick::Games::Xylophone {

engine::Routine Xylophone_InitialAnimation::AnimationRoutine() {
    co_await engine::WaitForSeconds(0.25f);
    for (auto& key : _keys) {
        // An empty handle plays nothing but still takes its tenth of a second, so eight entries
        // last 0.25 + 8 * 0.1 = 1.05 seconds whether or not all of them are set.
        if (key) key->Play();
        co_await engine::WaitForSeconds(0.1f);
    }
}

void Xylophone_InitialAnimation::OnDestroy() {
    for (auto& key : _keys)
        if (key) engine::DOKill(key->transform());
}

}  // namespace Tumblewick::Games::Xylophone
