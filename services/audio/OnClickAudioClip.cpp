/*
 * Subscribes to the button once in Awake. The handler reads clip when a click comes, so a clip
 * assigned later is the one played.
 */
#include "services/audio/OnClickAudioClip.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo {

void OnClickAudioClip::Awake() {
    auto* button = GetComponent<engine::Button>();
    TW_CHECK(button, "[OnClickAudioClip.Awake] '" + name() + "' has no button to listen to");
    button->onClick.Add(this, [this] {
        // Looked up at each click, so no pointer to the service is kept.
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound(clip, 1.0f, 1.0f);
        else
            engine::Log::Warning("[OnClickAudioClip.OnClick] There is no audio service");
    });
}

}  // namespace Quenzibo
