/*
 * Turns a press on an icon into an opened app or a spoken number. Awake ties the button to
 * OnPress, which passes the manager's input check, registers the interaction and then branches on
 * the game mode. SayNumber keeps a cooldown of its own for this icon, so other icons can still
 * speak meanwhile.
 */
#include "games/smartphone/Smartphone_AppButton.hpp"

#include "games/smartphone/Smartphone_App.hpp"
#include "games/smartphone/Smartphone_GameModeSelector.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_AppButton::Awake() {
    if (_button) _button->onClick.Add(this, &Smartphone_AppButton::OnPress);
}

void Smartphone_AppButton::Start() {
    _manager = TumblewickBaseGame::InstanceAs<Smartphone_Manager>();
}

void Smartphone_AppButton::OnPress() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Smartphone_Manager>();
    Smartphone_Manager* manager = _manager.get();
    // An open app has the game's input off, so a press then neither acts nor counts as an
    // interaction.
    if (!manager || !manager->InputEnabled()) return;
    manager->RegisterInteraction();
    if (manager->GameMode != Smartphone_GameMode::Numbers) {
        if (App) App->Open();
    } else if (_number >= 0 && _number <= 9) {
        SayNumber();
    } else {
        if (App) App->Open();
        // Refused while the switch is locked by the app tutorial.
        if (manager->GameModeSelector) manager->GameModeSelector->ToggleGameMode();
    }
}

void Smartphone_AppButton::SayNumber() {
    if (_soundCoolingDown) return;
    // The burst comes before the clip is looked up, so a number without a clip still shows its
    // particles.
    if (_numberParticles) {
        _numberParticles->Clear();
        auto& sheet = _numberParticles->textureSheetAnimation;
        sheet.enabled = true;
        sheet.startFrame = engine::MinMaxFloat(static_cast<float>(_numberParticlesIndex));
        _numberParticles->Play();
    }
    // The voice key is the plain digit: 7 asks for "7".
    auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(std::to_string(_number));
    if (!clip) return;
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(clip, 1.0f);
    // Reached just when a clip exists, since its length sets the end of the cooldown. Without one
    // the next press is free to try again.
    _soundCoolingDown = true;
    Invoke("StopSoundCooldown", clip->length(), [this] { _soundCoolingDown = false; });
}

}  // namespace Tumblewick::Games::Smartphone
