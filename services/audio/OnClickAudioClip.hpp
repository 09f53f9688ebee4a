// Plays a clip on the next pitched effects source, at pitch 1 and full volume, whenever the button on
// its object is clicked.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace Quenzibo {

class OnClickAudioClip : public engine::Component {
  public:
    // Scene-set.
    std::shared_ptr<engine::AudioClip> clip;

    void Awake() override;
};

}  // namespace Quenzibo
