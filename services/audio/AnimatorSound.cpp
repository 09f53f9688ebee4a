/*
 * Looks up the audio service at each call and plays the named sound at scale 1; without a service
 * it warns and returns.
 */
#include "services/audio/AnimatorSound.hpp"

#include "engine/core/Check.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo {

void AnimatorSound::PlaySound(const std::string& soundName) {
    AudioManager* audio = AudioManager::Instance();
    TW_CHECK_WARN(audio,
                  "[AnimatorSound.PlaySound] There is no audio service; \"" + soundName + "\" plays nothing");
    audio->PlaySound(soundName, 1.0f);
}

}  // namespace Quenzibo
