// The first scene of the app: the children's-games label shows while its jingle plays, the start-up
// scene loads in the background with its activation held, and it takes over once the jingle's length
// has passed and the load is nearly done.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class AudioSource;
}

namespace Quenzibo {

class Splash_Plimsy : public engine::Component {
  public:
    // Scene-set.
    int sceneIndexToGo = 1;
    engine::Handle<engine::AudioSource> audioSource;  // holds the jingle

    // The splash animation's event: the jingle sounds only while audio is switched on.
    void PlaySoundFromAnimation();

    void Start() override;

  private:
    engine::Routine LoadNextScene();
};

}  // namespace Quenzibo
