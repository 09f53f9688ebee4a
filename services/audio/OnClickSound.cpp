/*
 * Subscribes to the button once in Awake and asks the audio service for the sound by its name at
 * each click.
 */
#include "services/audio/OnClickSound.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo {

void OnClickSound::Awake() {
    auto* button = GetComponent<engine::Button>();
    TW_CHECK(button, "[OnClickSound.Awake] '" + name() + "' has no button to listen to");
    button->onClick.Add(this, [this] {
        // The service is looked up per click; without one the click only logs a warning.
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound(audioName, 1.0f);
        else
            engine::Log::Warning("[OnClickSound.OnClick] There is no audio service");
    });
}

}  // namespace Quenzibo
