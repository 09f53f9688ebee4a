// The settings popup's music switch.
#include "shell/menu/Menu_ToggleMusicButton.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Menu {

void Menu_ToggleMusicButton::Awake() {
    if (_button) _button->onClick.Add(this, &Menu_ToggleMusicButton::OnClick);
}

void Menu_ToggleMusicButton::Start() {
    auto* audio = Quenzibo::AudioManager::Instance();
    // Without an audio manager instance the static query supplies the state, so the icons and
    // colours still get a defined start.
    ShowState(audio ? audio->musicEnabled() : Quenzibo::AudioManager::IsMusicEnabled());
}

void Menu_ToggleMusicButton::OnDestroy() {
    // Stops the sequence without finishing it, so it does not go on driving a button that is being
    // destroyed.
    if (_changeVisualsSequence) _changeVisualsSequence->Kill(false);
}

// Sets the end state of the animation directly: one icon at scale 1, the other at 0, and the three
// colours to match. OnClick's tweens start from this state.
void Menu_ToggleMusicButton::ShowState(bool musicOn) {
    if (_onIconRect) _onIconRect->setLocalScale(engine::Vec3::One() * (musicOn ? 1.0f : 0.0f));
    if (_offIconRect) _offIconRect->setLocalScale(engine::Vec3::One() * (musicOn ? 0.0f : 1.0f));
    if (_bodyImage) _bodyImage->color = musicOn ? _onBodyColor : _offBodyColor;
    if (_darkImage) _darkImage->color = musicOn ? _onDarkColor : _offDarkColor;
    if (_shineImage) _shineImage->color = musicOn ? _onShineColor : _offShineColor;
}

void Menu_ToggleMusicButton::OnClick() {
    auto* audio = Quenzibo::AudioManager::Instance();
    if (!audio) return;
    // Finishing the old sequence first puts the icons, colours and button scale at their end
    // values; otherwise the new punch would start from a half-dipped button.
    if (_changeVisualsSequence && _changeVisualsSequence->IsActive()) _changeVisualsSequence->Kill(true);
    bool toOn = !audio->musicEnabled();
    // The icon visible now is the one for the old state: when turning on, the off icon shrinks and
    // the on icon grows.
    engine::RectTransform* shown = toOn ? _offIconRect.get() : _onIconRect.get();
    engine::RectTransform* other = toOn ? _onIconRect.get() : _offIconRect.get();
    _changeVisualsSequence = engine::Sequence::Create();
    // The punch fills 0 to 0.35 s. The joined shrink runs beside it from 0 to 0.15 s, and the
    // inserted growth and colours run from 0.35 to 0.5 s.
    _changeVisualsSequence->Append(engine::DOPunchScale(transform(), {-0.15f, -0.15f, 0}, 0.35f, 2, 1));
    if (shown) _changeVisualsSequence->Join(engine::DOScale(shown, 0.0f, 0.15f));
    if (other) _changeVisualsSequence->Insert(0.35f, engine::DOScale(other, 1.0f, 0.15f));
    auto colour = [&](engine::Handle<engine::Image>& image, engine::Color on, engine::Color off) {
        if (image)
            _changeVisualsSequence->Insert(0.35f, engine::DOColor(image.get(), toOn ? on : off, 0.15f));
    };
    colour(_bodyImage, _onBodyColor, _offBodyColor);
    colour(_darkImage, _onDarkColor, _offDarkColor);
    colour(_shineImage, _onShineColor, _offShineColor);
    // The setting changes now, not when the sequence ends, so a second tap during the animation
    // reads the new value and switches back.
    audio->SetMusic(toOn);
}

}  // namespace Tumblewick::Menu
