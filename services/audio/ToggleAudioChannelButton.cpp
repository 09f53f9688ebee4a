/*
 * Flips one of the audio service's switches on a click and raises the event list that matches the
 * result. Start subscribes to the button and shows the state once; OnClick inverts the switch and
 * shows it again. The component keeps no state of its own: both paths read the service through
 * IsOn.
 */
#include "services/audio/ToggleAudioChannelButton.hpp"

#include "engine/core/Check.hpp"
#include "services/audio/AudioManager.hpp"

namespace Quenzibo {

namespace {
bool IsOn(const AudioManager& audio, ToggleAudioChannelButton::AudioChannelType channel) {
    using Channel = ToggleAudioChannelButton::AudioChannelType;
    switch (channel) {
        case Channel::SFX:
            return audio.sfxEnabled();
        case Channel::music:
            return audio.musicEnabled();
        case Channel::general:
            // The general channel leaves the switch here and shares the final return, which also
            // answers for a value outside the enumerators.
            break;
    }
    return audio.audioEnabled();
}
}  // namespace

void ToggleAudioChannelButton::Start() {
    TW_CHECK(_button, "[ToggleAudioChannelButton.Start] '" + name() + "' has no button");
    _button->onClick.Add(this, &ToggleAudioChannelButton::OnClick);
    ShowState();
}

void ToggleAudioChannelButton::OnClick() {
    AudioManager* audio = AudioManager::Instance();
    TW_CHECK_WARN(audio, "[ToggleAudioChannelButton.OnClick] There is no audio service");
    const bool on = !IsOn(*audio, _channelType);
    switch (_channelType) {
        case AudioChannelType::general:
            audio->SetAudio(on);
            break;
        case AudioChannelType::SFX:
            audio->SetSFX(on);
            break;
        case AudioChannelType::music:
            audio->SetMusic(on);
            break;
    }
    // Read back after the setter has run, so the button's event follows those the setter raises.
    ShowState();
}

void ToggleAudioChannelButton::ShowState() {
    AudioManager* audio = AudioManager::Instance();
    TW_CHECK_WARN(audio, "[ToggleAudioChannelButton.ShowState] There is no audio service");
    if (IsOn(*audio, _channelType))
        toggleON();
    else
        toggleOFF();
}

}  // namespace Quenzibo
