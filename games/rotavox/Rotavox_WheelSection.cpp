// The wheel's section.
#include "games/rotavox/Rotavox_WheelSection.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "games/rotavox/Rotavox_GameSounds.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"

namespace Tumblewick::Games::Rotavox {

// Turns the wheel's events into what one slot shows and plays. Coming to rest in the window starts
// an animal's sounds or the music mode, leaving the window ends the music mode, and leaving the
// changer area may swap the picture. The manager is looked up when first needed and kept in a
// handle, so callers check it for null.
Rotavox_Manager* Rotavox_WheelSection::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Rotavox_Manager>();
    return _manager.get();
}

void Rotavox_WheelSection::Start() {
    Manager();
}

void Rotavox_WheelSection::OnDestroy() {
    if (_onCenteredPunchTween) _onCenteredPunchTween->Kill();
    if (_dancingSequence) _dancingSequence->Kill();
}

engine::Vec3 Rotavox_WheelSection::IconPosition() const {
    return _iconImage ? _iconImage->transform()->position() : transform()->position();
}

void Rotavox_WheelSection::SetWheelItem(Rotavox_WheelItemPtr item) {
    WheelItem = std::move(item);
    // A null item empties the slot, but the old pictures stay on the images.
    if (!WheelItem) return;
    if (_iconImage) _iconImage->setSprite(WheelItem->Sprite);
    if (_frameImage) _frameImage->setSprite(WheelItem->FrameSprite);
}

void Rotavox_WheelSection::OnCentered() {
    Rotavox_Manager* manager = Manager();
    if (!manager || !manager->CanSectionsBeActivatedWhenCentered || !WheelItem) return;
    manager->PlayOnWheelSectionCenteredParticles();
    manager->RegisterInteraction();
    if (WheelItem->Type == Rotavox_WheelItemType::Music) {
        manager->StartMusicMode();
        StartDancing();
        return;
    }
    if (WheelItem->Type != Rotavox_WheelItemType::Animal) return;
    if (manager->GameSounds)
        manager->GameSounds->PlayAnimalSounds(WheelItem->AnimalAudioClip, WheelItem->AnimalNameKey);
    // Asked after the sounds have started, so a quiz reminder can cut them short.
    if (manager->IsInQuizMode) manager->CheckQuizModeAnimalItem(WheelItem);
    if (_iconImage)
        _onCenteredPunchTween =
            engine::DOPunchScale(_iconImage->transform(), {0.15f, 0.15f, 0.15f}, 0.5f, 2, 1);
}

void Rotavox_WheelSection::OnDeselected() {
    if (!WheelItem || WheelItem->Type != Rotavox_WheelItemType::Music) return;
    // Also when the music section only passed the window during a spin.
    if (Rotavox_Manager* manager = Manager()) manager->StopMusicMode();
    StopDancing();
}

void Rotavox_WheelSection::CheckForWheelItemChange() {
    if (!_wheel) return;
    Rotavox_WheelItemPtr item = _wheel->GetWheelItem(_index);
    // A null item keeps the present picture; the same item is not set again.
    if (item && item != WheelItem) SetWheelItem(item);
}

void Rotavox_WheelSection::StartDancing() {
    // A second start would lose the handle of the running endless sequence, and StopDancing could
    // not kill it.
    if (_dancing || !_iconImage) return;
    _dancing = true;
    engine::Transform* icon = _iconImage->transform();
    _dancingSequence = engine::Sequence::Create();
    _dancingSequence->Append(engine::DOScale(icon, 1.15f, 0.25f))
        ->Append(engine::DOScale(icon, 1.0f, 0.25f))
        ->SetLoops(-1);
}

void Rotavox_WheelSection::StopDancing() {
    if (_dancingSequence) _dancingSequence->Kill();
    _dancingSequence = nullptr;
    // The pulse can be killed halfway, say at 1.1, so the scale is put back by hand.
    if (_iconImage) _iconImage->transform()->setLocalScale({1, 1, 1});
    _dancing = false;
}

}  // namespace Tumblewick::Games::Rotavox
