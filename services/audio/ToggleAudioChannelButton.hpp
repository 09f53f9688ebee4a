// A button that switches one audio channel (all sound, effects or music) and tells the scene the new
// state through its two event lists. When its scene starts it only shows the stored state; the switch
// itself changes on clicks alone.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"

namespace Quenzibo {

class ToggleAudioChannelButton : public engine::Component {
  public:
    enum class AudioChannelType { general = 0, SFX = 1, music = 2 };

    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Event<> toggleON;
    engine::Event<> toggleOFF;
    AudioChannelType _channelType = AudioChannelType::general;

    void Start() override;

  private:
    void OnClick();
    // Raises toggleON or toggleOFF for the channel's current switch.
    void ShowState();
};

}  // namespace Quenzibo
