// A cleanable object's look when it appears, its washing and its lifetime.
#include "games/animalcare/AnimalCare_CleanableObject.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectsGestor.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/fx/Pictures.hpp"

namespace Tumblewick::Games::AnimalCare {

namespace {
// The list must hold at least one item, since an empty one would still be indexed. Initialize
// checks both of its lists before it calls this. The reference points into the list and is valid
// only as long as the list is.
template <class T>
const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// Takes per cent, not a fraction: 25 succeeds for draws below 25. The comparison is strict, so 0
// never succeeds.
bool Chance(float percent) {
    return engine::Random::Range(0.0f, 100.0f) < percent;
}
}  // namespace

// Runs on new objects and on ones used before, so it resets the washing time, the scale and the
// pending removal. Without a config only the two links are stored and the rest stays as it was.
void AnimalCare_CleanableObject::Initialize(AnimalCare_CleanableObjectConfigPtr config,
                                            AnimalCare_CleanableObjectsGestor* gestor) {
    _config = std::move(config);
    _gestor = gestor;
    if (!_config) return;
    const AnimalCare_CleanableObjectConfig& c = *_config;
    _timeToClean = c.TimeToClean;
    _timeBeenCleaned = 0;
    if (_image && c.IsVisible) {
        engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
        if (!c.PossibleSprites.empty()) {
            _image->setSprite(Pick(c.PossibleSprites));
            // A random size is written further down and would replace the native one, so the two
            // are exclusive.
            if (!c.HasRandomSize) _image->SetNativeSize();
        }
        if (!c.PossibleColors.empty())
            _image->color = c.PossibleColors.size() > 1 ? Pick(c.PossibleColors) : c.PossibleColors[0];
        transform()->setLocalEulerZ(
            engine::Random::Range(c.PossibleRotationRange.x, c.PossibleRotationRange.y));
        if (c.HasRandomSize && rect) {
            float width = engine::Random::Range(c.PossibleSizeRange.x, c.PossibleSizeRange.y);
            // A regular size reuses the drawn width, which gives a square; otherwise the height
            // gets its own draw from the same range.
            float height =
                c.IsSizeRegular ? width : engine::Random::Range(c.PossibleSizeRange.x, c.PossibleSizeRange.y);
            rect->setSizeDelta({width, height});
        }
        // A recycled object may still be growing. The old tween has to stop and the scale return
        // to one first, because From() takes the current scale as the end of the growth: stopped
        // at 0.4, the object would otherwise only grow back to 0.4.
        if (_scaleUpTween) _scaleUpTween->Kill(false);
        transform()->setLocalScale(engine::Vec3::One());
        _scaleUpTween = engine::DOScale(transform(), 0.0f, c.ScaleUpTweenDuration)->From();
    }
    if (_image) _image->setEnabled(c.IsVisible);
    // Clean fades from this value, so it is read after a colour from the config has been applied.
    _initialAlpha = _image ? _image->color.a : 1;
    // Has to come before the Invoke below, which uses the same name and would be cancelled with
    // the old one.
    CancelRemove();
    if (c.HasLifetime) Invoke(kRemoveInvoke, c.Lifetime, [this] { Remove(); });
    if (c.ShowParticles && _particles && Chance(c.ProbabilityOfShowingParticles)) {
        if (auto sprite = Pictures::Get(c.ParticlesSprite))
            _particles->textureSheetAnimation.sprites = {sprite};
        _particles->Play();
    }
    if (!c.SpawnAudioClip.empty() && Chance(c.ProbabilityOfPlayingSpawnAudioClip))
        if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(c.SpawnAudioClip, 1.0f);
}

// Adds up time over calls, so washing can pause and resume. With a cleaning time of 2, a start
// alpha of 1 and a minimum of 0.15, one second gives t = 0.5 and an alpha of 0.575.
bool AnimalCare_CleanableObject::Clean(float deltaTime) {
    _timeBeenCleaned += deltaTime;
    // A cleaning time of zero or less skips the division and counts as fully faded.
    float t = _timeToClean > 0 ? std::clamp(_timeBeenCleaned / _timeToClean, 0.0f, 1.0f) : 1.0f;
    if (_image) _image->color.a = _initialAlpha + (_minAlpha - _initialAlpha) * t;
    if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject()); rect && _config)
        rect->setAnchoredPosition(rect->anchoredPosition() -
                                  engine::Vec2{0, _config->SpeedWhenBeeingCleaned * deltaTime});
    return _timeBeenCleaned >= _timeToClean;
}

// The gestor does the work, because its active list and pool have to change together with the
// object's active state.
void AnimalCare_CleanableObject::Remove() {
    if (_gestor) _gestor->RemoveCleanableObject(this);
}

void AnimalCare_CleanableObject::OnDisable() {
    if (_config && _config->ShowParticles && _particles) _particles->Clear();
}

// The tween drives this object's transform and must not outlive it; false stops it without jumping
// to its end.
void AnimalCare_CleanableObject::OnDestroy() {
    if (_scaleUpTween) _scaleUpTween->Kill(false);
}

}  // namespace Tumblewick::Games::AnimalCare
