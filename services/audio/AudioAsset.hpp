// One named sound of the library: its name, its clip and how it plays.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "services/audio/AudioOptions.hpp"

namespace Quenzibo {

class AudioAsset {
  public:
    AudioAsset(std::string name, std::shared_ptr<engine::AudioClip> clip, AudioOptions options = {})
        : _name(std::move(name)), _clip(std::move(clip)), _options(options) {}

    const std::string& name() const { return _name; }
    const std::shared_ptr<engine::AudioClip>& clip() const { return _clip; }
    const AudioOptions& options() const { return _options; }

  private:
    std::string _name;
    std::shared_ptr<engine::AudioClip> _clip;
    AudioOptions _options;
};

}  // namespace Quenzibo
