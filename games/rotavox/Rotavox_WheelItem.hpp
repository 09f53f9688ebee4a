// One picture of the animal wheel: an animal (its picture, its sound and the key of its name, spoken
// and written) or the music item. Items are scene data, read-only while the game runs.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Sprite.hpp"

namespace Tumblewick::Games::Rotavox {

enum class Rotavox_WheelItemType { None = -1, Animal = 0, Music = 1, Count = 2 };

struct Rotavox_WheelItem {
    Rotavox_WheelItemType Type = Rotavox_WheelItemType::None;
    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Sprite> FrameSprite;
    std::shared_ptr<engine::AudioClip> AnimalAudioClip;  // animals only
    std::string AnimalNameKey;                           // animals only: voice and text key of the name
};

using Rotavox_WheelItemPtr = std::shared_ptr<const Rotavox_WheelItem>;

}  // namespace Tumblewick::Games::Rotavox
