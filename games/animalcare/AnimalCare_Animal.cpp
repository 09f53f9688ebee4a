// An animal's round: colours, dirt, walking in and out, its sounds, celebration and shine.
#include "games/animalcare/AnimalCare_Animal.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::AnimalCare {

namespace {
// An empty clip name or a missing audio manager simply means silence, so any of the animal's clips
// may be left unset.
void PlayClip(const std::string& clip) {
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !clip.empty())
        audio->PlaySound(clip, 1.0f);
}

// Accepts a null tween. The handle itself is left as it is, so a field still holds its killed
// tween until something replaces or resets it.
void Kill(const engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
}
}  // namespace

void AnimalCare_Animal::Awake() {
    // The first part marked as head in list order wins; later ones with the flag are ignored.
    for (const auto& part : _animalParts)
        if (part && part->IsHead) {
            _head = part;
            break;
        }
    if (!_head) {
        engine::Log::Warning("WARNING! This animal is missing its head, which is probably unhealthy!");
        engine::Log::Warning("Set IsHead to true in its head AnimalPart component and reasign it again.");
    }
}

void AnimalCare_Animal::OnDestroy() {
    // The callbacks of all three capture this, so they must not outlive the animal.
    Kill(_currentAnimationTween);
    Kill(_currentWalkSoundSequence);
    Kill(_idleSoundsSequence);
}

void AnimalCare_Animal::Initialize() {
    for (const auto& part : _animalParts)
        if (part) part->Initialize(this);
    if (_colors) _colors->ChooseRandomVariation();
    if (_shineParticlesObject) _shineParticlesObject->SetActive(false);
    // The upper bound is exclusive: {2, 5} gives 2, 3 or 4 spots. A range that is empty or
    // reversed skips the draw and uses its first number, so {3, 3} always gives 3.
    int spots = _amountOfInitialDirtRange.second > _amountOfInitialDirtRange.first
                    ? engine::Random::Range(_amountOfInitialDirtRange.first, _amountOfInitialDirtRange.second)
                    : _amountOfInitialDirtRange.first;
    const auto& parts = _animalPartsThatCanHaveDirt;
    int previous = -1;
    for (int i = 0; i < spots && !parts.empty(); ++i) {
        int pick = engine::Random::Range(0, static_cast<int>(parts.size()));
        // Draws again until the index differs from the last one, so two spots running never share
        // an index. With a single part that could never succeed, hence the size check; -1 lets the
        // first pick through.
        while (parts.size() >= 2 && pick == previous)
            pick = engine::Random::Range(0, static_cast<int>(parts.size()));
        previous = pick;
        // An empty entry still uses up its spot, so the animal then gets less dirt than was drawn.
        if (const auto& part = parts[static_cast<std::size_t>(pick)]) part->AddDirt(_dirtConfig);
    }
    // Initialize runs again for each new round. Scheduling overwrites the stored sequence, so an
    // old chain left running would go on beside the new one, out of reach of
    // StopPlayingIdleAudios.
    StopPlayingIdleAudios();
    ScheduleIdleAudio();
}

void AnimalCare_Animal::InstantlyToRight() {
    if (auto* rect = engine::RectTransform::Of(gameObject()))
        rect->setAnchoredPosition({_outOfScreenPosition, rect->anchoredPosition().y});
}

engine::TweenPtr AnimalCare_Animal::MoveTo(float x, float duration, engine::Ease ease) {
    // Ends a move still under way, so that two tweens never pull the same x in different
    // directions.
    Kill(_currentAnimationTween);
    _currentAnimationTween = engine::DOAnchorPosX(engine::RectTransform::Of(gameObject()), x, duration)
                                 ->SetEase(ease)
                                 ->OnStart([this] { PlayWalkAnimation(); })
                                 ->OnComplete([this] { PlayIdleAnimation(); });
    return _currentAnimationTween;
}

engine::TweenPtr AnimalCare_Animal::DoEnterAnimation() {
    return MoveTo(_inScreenPosition, _enterAnimationDuration, _enterAnimationEase);
}

engine::TweenPtr AnimalCare_Animal::DoExitAnimation() {
    // The same distance on the other side: with the default 1000 the animal starts at 1000, stops
    // at 0 and leaves for -1000.
    return MoveTo(-_outOfScreenPosition, _exitAnimationDuration, _exitAnimationEase);
}

void AnimalCare_Animal::PlayWalkAnimation() {
    if (_animations) _animations->Play(AnimalCare_AnimalAnimationTrigger::Walk);
    Kill(_currentWalkSoundSequence);
    _currentWalkSoundSequence = engine::Sequence::Create();
    // Footsteps follow their own count, not the tween: the defaults sound at 0, 0.3, 0.6 and 0.9
    // seconds, while walking in takes 1.5. PlayIdleAnimation does not cut them short, so a larger
    // count can outlast the walk.
    for (int i = 0; i < _walkAudioRepeats; ++i)
        _currentWalkSoundSequence->AppendCallback([clip = _walkAudioClip] { PlayClip(clip); })
            ->AppendInterval(_timeBetweenWalkAudios);
}

void AnimalCare_Animal::PlayIdleAnimation() {
    if (_animations) _animations->Play(AnimalCare_AnimalAnimationTrigger::Idle);
}

void AnimalCare_Animal::PlayEatAnimation() {
    if (_animations) _animations->Play(AnimalCare_AnimalAnimationTrigger::Eat);
    PlayClip(_eatAudioClip);
}

void AnimalCare_Animal::PlayCelebrateAnimation() {
    if (_animations) _animations->Play(AnimalCare_AnimalAnimationTrigger::Celebrate);
    if (_celebrationParticles) _celebrationParticles->Play();
    if (_reactionParticles) _reactionParticles->Play();
    PlayClip(_celebrateHorseAudioClip);
    PlayClip(_celebrateAudioClip);
}

// The shine particles stay on until the next Initialize switches them off.
void AnimalCare_Animal::SetCleanVisuals() {
    DOShine();
    if (_shineParticlesObject) _shineParticlesObject->SetActive(true);
}

void AnimalCare_Animal::DOShine() {
    for (const auto& part : _animalParts)
        if (part) part->DOShine();
}

// The next idle sound; called from the end of the last one, which is over and needs no kill.
void AnimalCare_Animal::ScheduleIdleAudio() {
    // The wait comes before the sound, so with the default range a new round is quiet for at least
    // 6 seconds.
    float wait = engine::Random::Range(_timeBetweenIdleAudiosRange.x, _timeBetweenIdleAudiosRange.y);
    _idleSoundsSequence = engine::Sequence::Create();
    _idleSoundsSequence->AppendInterval(wait)->AppendCallback([this] {
        PlayClip(_idleAudioClip);
        ScheduleIdleAudio();
    });
}

void AnimalCare_Animal::StopPlayingIdleAudios() {
    Kill(_idleSoundsSequence);
    _idleSoundsSequence.reset();
}

}  // namespace Tumblewick::Games::AnimalCare
