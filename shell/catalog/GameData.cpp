/*
 * Looks up the pictures and the song by the names in the fields at each call, keeping no result in
 * the object.
 */
#include "shell/catalog/GameData.hpp"

#include "engine/core/Resources.hpp"
#include "shell/fx/Pictures.hpp"

namespace Tumblewick {

std::shared_ptr<engine::Sprite> GameData::Screenshot() const {
    return Pictures::Get(fields_.screenshot);
}

std::shared_ptr<engine::Sprite> GameData::MenuParticleSprite() const {
    return Pictures::Get(fields_.menuParticleSprite);
}

std::shared_ptr<engine::AudioClip> GameData::BackgroundSong() const {
    // No song is a normal state, so no load is tried.
    if (fields_.backgroundSong.empty()) return nullptr;
    return engine::Resources::Load<engine::AudioClip>(fields_.backgroundSong);
}

}  // namespace Tumblewick
