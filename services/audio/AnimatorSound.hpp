// The target of animation events that play a sound: the scene routes an animator's named event here with
// the library name of the sound.
#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace Quenzibo {

class AnimatorSound : public engine::Component {
  public:
    void PlaySound(const std::string& soundName);
};

}  // namespace Quenzibo
