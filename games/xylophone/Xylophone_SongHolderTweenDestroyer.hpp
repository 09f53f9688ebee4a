// Stops the song column's move and fade when the scene closes, so no tween outlives the holder.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_SongHolderTweenDestroyer : public engine::Component {
  public:
    engine::Handle<engine::CanvasGroup> _canvasGroup;  // scene-set: the holder's group alpha

    void OnDestroy() override;
};

}  // namespace Tumblewick::Games::Xylophone
