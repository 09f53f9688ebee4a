#include "games/airplane/Airplane_Balloon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/fx/Gradient.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/airplane/Airplane_Airplane.hpp"
#include "games/airplane/Airplane_BalloonGestor.hpp"
#include "games/airplane/Airplane_Locutions.hpp"
#include "games/airplane/Airplane_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Airplane {

namespace {

constexpr float kFadeDuration = 0.2f;
constexpr float kFadeScale = 1.3f;

bool HasLiveParticles(const engine::Handle<engine::ParticleSystem>& particles) {
    return particles && particles->particleCount() > 0;
}

// The balloon's words, copied so that nothing of the balloon is read after a wait.
engine::Routine SayInTurn(TumblewickBaseGame* game, std::string key, std::string colorKey) {
    engine::Handle<TumblewickBaseGame> manager = game;
    if (!manager) co_return;
    manager->PlayVoiceSound(key, true);
    auto playing = [manager] { return manager && manager->IsPlayingVoiceSound(); };
    if (!colorKey.empty()) {
        co_await engine::WaitWhile(playing);
        if (manager) manager->PlayVoiceSound(colorKey, true);
    }
    co_await engine::WaitWhile(playing);
}

}  // namespace

Airplane_Manager* Airplane_Balloon::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    return _manager.get();
}

engine::Color Airplane_Balloon::Color() const {
    return !_coloredImages.empty() && _coloredImages.front() ? _coloredImages.front()->color
                                                             : engine::Color::White();
}

engine::Color Airplane_Balloon::ObjectiveImageColor() const {
    return _objectiveImage ? _objectiveImage->color : engine::Color::White();
}

void Airplane_Balloon::InitializeCommon(bool isCorrectObjective, bool changeColor) {
    Manager();
    _isCorrectObjective = isCorrectObjective;
    // A balloon faded away and taken again from the pool keeps no despawn of its earlier life.
    CancelInvoke(kDespawnInvokeName);
    _playingPopSounds = false;
    ResetBalloon();
    Speed = engine::Random::Range(_speedRange.x, _speedRange.y);
    TimeOfSpawn = engine::Time::time();
    if (changeColor) SetBalloonColor(ChooseRandomColor().Color);
    if (_correctnessMarker) {
        _correctnessMarker->setName(isCorrectObjective ? "RightBalloon" : "WrongBalloon");
        _correctnessMarker->SetActive(true);
    }
}

void Airplane_Balloon::ShowContent(bool text, bool image) {
    if (_objectiveText) _objectiveText->gameObject()->SetActive(text);
    if (_objectiveImage) _objectiveImage->gameObject()->SetActive(image);
}

void Airplane_Balloon::MarkObjective(const std::string& key) {
    if (_objectiveMarker) _objectiveMarker->setName("Objective_" + key);
}

void Airplane_Balloon::Initialize(const std::string& text, bool isCorrectObjective) {
    InitializeCommon(isCorrectObjective, true);
    if (_objectiveText) _objectiveText->text = text;
    ShowContent(true, false);
    _objectiveAudioKey = text;
    _auxColorAudioKey.clear();
    MarkObjective(text);
}

void Airplane_Balloon::Initialize(const Airplane_ObjectiveSprite& sprite, const Airplane_Color& spriteColor,
                                  bool isCorrectObjective) {
    InitializeCommon(isCorrectObjective, true);
    ShowPicture(sprite, spriteColor);
}

void Airplane_Balloon::Initialize(const Airplane_ObjectiveSprite& sprite, const Airplane_Color& spriteColor,
                                  const Airplane_Color& balloonColor, bool isCorrectObjective) {
    InitializeCommon(isCorrectObjective, false);
    SetBalloonColor(balloonColor.Color);
    ShowPicture(sprite, spriteColor);
}

void Airplane_Balloon::ShowPicture(const Airplane_ObjectiveSprite& sprite,
                                   const Airplane_Color& spriteColor) {
    if (_objectiveImage) {
        _objectiveImage->setSprite(sprite.Sprite);
        _objectiveImage->color = spriteColor.Color;
    }
    ShowContent(false, true);
    _objectiveAudioKey = sprite.LocalizationKey;
    _auxColorAudioKey = spriteColor.LocalizationKey;
    MarkObjective(sprite.LocalizationKey);
}

void Airplane_Balloon::Initialize(const Airplane_Color& color, bool isCorrectObjective) {
    InitializeCommon(isCorrectObjective, false);
    SetBalloonColor(color.Color);
    ShowContent(false, false);
    _objectiveAudioKey = color.LocalizationKey;
    _auxColorAudioKey.clear();
    MarkObjective(color.LocalizationKey);
}

const Airplane_Color& Airplane_Balloon::ChooseRandomColor() {
    Airplane_Manager* manager = Manager();
    static const Airplane_Color kWhite{engine::Color::White(), ""};
    if (!manager) return kWhite;
    const auto& category = manager->CurrentCategory();
    if (_isCorrectObjective && category && category->Type == Airplane_ObjectiveType::Sprite &&
        category->RandomizedSpriteColor)
        return manager->GetRandomColor(manager->GetCorrectSpriteColor().Color);
    return manager->GetRandomColor();
}

void Airplane_Balloon::SetBalloonColor(engine::Color color) {
    for (auto& image : _coloredImages)
        if (image) image->color = color.WithAlpha(image->color.a);
    if (_coloredParticles) {
        _coloredParticles->colorOverLifetime.enabled = true;
        _coloredParticles->colorOverLifetime.color =
            engine::Gradient({{color.WithAlpha(1), 0}}, {{1, 0}, {1, 0.75f}, {0, 1}});
    }
}

void Airplane_Balloon::ResetBalloon() {
    _popped = false;
    for (auto* list : {&_coloredImages, &_nonColoredImages})
        for (auto& image : *list) {
            if (!image) continue;
            image->raycastTarget = true;
            image->color = image->color.WithAlpha(1);
            image->transform()->setLocalScale(engine::Vec3::One());
        }
    if (_objectiveImage) {
        _objectiveImage->color = _objectiveImage->color.WithAlpha(1);
        _objectiveImage->transform()->setLocalScale(engine::Vec3::One());
    }
    if (_objectiveText) {
        _objectiveText->color = _objectiveText->color.WithAlpha(1);
        _objectiveText->transform()->setLocalScale(engine::Vec3::One());
    }
    _visible = true;
}

void Airplane_Balloon::Fade() {
    for (auto* list : {&_coloredImages, &_nonColoredImages})
        for (auto& image : *list) {
            if (!image) continue;
            image->raycastTarget = false;
            engine::DOFade(image.get(), 0, kFadeDuration);
            engine::DOScale(image->transform(), kFadeScale, kFadeDuration);
        }
    if (_correctnessMarker) _correctnessMarker->SetActive(false);
    if (_objectiveObjectsFadeSequence) _objectiveObjectsFadeSequence->Kill();
    _objectiveObjectsFadeSequence = engine::Sequence::Create();
    if (_objectiveImage)
        _objectiveObjectsFadeSequence->Join(engine::DOFade(_objectiveImage.get(), 0, kFadeDuration))
            ->Join(engine::DOScale(_objectiveImage->transform(), kFadeScale, kFadeDuration));
    if (_objectiveText)
        _objectiveObjectsFadeSequence->Join(engine::DOFade(_objectiveText.get(), 0, kFadeDuration))
            ->Join(engine::DOScale(_objectiveText->transform(), kFadeScale, kFadeDuration));
    engine::Handle<Airplane_Balloon> self = this;
    _objectiveObjectsFadeSequence->AppendInterval(_objectiveImage || _objectiveText ? 0 : kFadeDuration)
        ->OnComplete([self] {
            if (self) self->_visible = false;
        });
}

void Airplane_Balloon::PlayParticles() {
    if (_coloredParticles) _coloredParticles->Play();
    auto& extra = _isCorrectObjective ? _correctParticles : _incorrectParticles;
    if (extra) extra->Play();
}

void Airplane_Balloon::Pop() {
    if (_popped) return;
    _popped = true;
    Fade();
    PlayParticles();
    StartCoroutine(PlayPopSoundsRoutine());
    StartCoroutine(DespawnBalloonWhenReady());
}

engine::Routine Airplane_Balloon::PlayObjectiveSound() {
    Airplane_Manager* manager = Manager();
    const Airplane_ObjectiveCategory* category = manager ? manager->CurrentCategory().get() : nullptr;
    bool sayColor =
        category && category->Type == Airplane_ObjectiveType::Sprite && category->RandomizedSpriteColor;
    return SayInTurn(manager, _objectiveAudioKey, sayColor ? _auxColorAudioKey : "");
}

engine::Routine Airplane_Balloon::PlayPopSoundsRoutine() {
    _playingPopSounds = true;
    Airplane_Manager* manager = Manager();
    if (auto* audio = Quenzibo::AudioManager::Instance())
        audio->PlaySound(_isCorrectObjective ? _correctPopAudioClip : _incorrectPopAudioClip, 0.5f);
    if (manager && _isCorrectObjective) {
        if (manager->Locutions) manager->Locutions->InterruptAllSoundRoutines();
        co_await PlayObjectiveSound();
        if (manager) manager->PlayCorrectVoiceSound();
    } else if (manager && manager->Locutions) {
        engine::Handle<Airplane_Locutions> locutions = manager->Locutions;
        locutions->PlayWrongBalloonVoiceSound(this);
        auto describing = [locutions] { return locutions && locutions->PlayingWrongBalloonVoiceSound; };
        co_await engine::WaitWhile(describing);
    }
    _playingPopSounds = false;
}

engine::Routine Airplane_Balloon::DespawnBalloonWhenReady() {
    co_await engine::WaitWhile([this] { return _visible; });
    co_await engine::WaitWhile([this] { return HasLiveParticles(_coloredParticles); });
    co_await engine::WaitWhile([this] { return HasLiveParticles(_correctParticles); });
    co_await engine::WaitWhile([this] { return HasLiveParticles(_incorrectParticles); });
    co_await engine::WaitWhile([this] { return _playingPopSounds; });
    DespawnBalloon();
}

void Airplane_Balloon::FadeAndDespawn() {
    _popped = true;
    Fade();
    Invoke(kDespawnInvokeName, kFadeAndDespawnDelay, [this] { DespawnBalloon(); });
}

void Airplane_Balloon::DespawnBalloon() {
    CancelInvoke(kDespawnInvokeName);
    if (Airplane_Manager* manager = Manager(); manager && manager->BalloonGestor)
        manager->BalloonGestor->DespawnBalloon(this);
    ResetBalloon();
}

void Airplane_Balloon::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_popped || !other || !other->gameObject()->GetComponent<Airplane_Airplane>()) return;
    Airplane_Manager* manager = Manager();
    if (!manager || !manager->CollisionEnabled) return;
    Pop();
    if (_isCorrectObjective)
        manager->AddCorrectInput();
    else
        manager->AddIncorrectInput();
}

void Airplane_Balloon::KillTweens() {
    for (auto* list : {&_coloredImages, &_nonColoredImages})
        for (auto& image : *list) {
            if (!image) continue;
            engine::DOKill(image.get());
            engine::DOKill(image->transform());
        }
    if (_objectiveObjectsFadeSequence) _objectiveObjectsFadeSequence->Kill();
    _objectiveObjectsFadeSequence = nullptr;
}

void Airplane_Balloon::OnDisable() {
    KillTweens();
}

}  // namespace Tumblewick::Games::Airplane
