/*
 * Runs the celebration from its start to its own deactivation, mostly through coroutines that hand
 * over to one another. StartCelebration plays the effects, spawns the balloons below the screen
 * and starts the routine that moves them. Balloons leave through DespawnBalloon, which refills the
 * pool, and when the active list becomes empty it starts EndCelebration. That routine stops the
 * movement, fades the background, asks for the advertisement and waits for the confetti before
 * switching the object off. The finishing flag and the tween members are shared: the flag also
 * releases the waiting tap hint, and a new fade first kills the one it replaces.
 */
#include "shell/game/CelebrationManager.hpp"

#include <algorithm>
#include <cctype>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "shell/game/Balloon.hpp"

namespace Tumblewick::Games {
namespace {
constexpr float kFadeSeconds = 0.5f;
}  // namespace

// The name is appended without a separator: a template called "Red" gives
// "CELEBRATION_TUTORIAL_COMPLETEDRED". Renaming the template therefore changes the key, and the
// hint shows again to players who have seen it. The character goes through unsigned char because
// toupper is undefined for negative values.
std::string CelebrationManager::_pp_TutorialCompletedKey() const {
    std::string name = _balloonTemplate.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return "CELEBRATION_TUTORIAL_COMPLETED" + name;
}

void CelebrationManager::Awake() {
    gameObject()->SetActive(false);
    if (_bgBlocker) {
        // Transparent from the outset, so that the first fade in starts from 0 whatever alpha the
        // scene was saved with.
        _bgBlocker->color = _bgBlocker->color.WithAlpha(0);
        _bgBlocker->gameObject()->SetActive(false);
    }
}

void CelebrationManager::OnDestroy() {
    KillTweens();
}

void CelebrationManager::KillTweens() {
    for (auto* tween : {&_bgBlockerTween, &_celebrationTextInvokeDisappearSequence,
                        &_celebrationTextCanvasGroupFadeTween}) {
        // Killed without completing, so the pending callbacks do not act on objects that are going
        // away.
        if (*tween) (*tween)->Kill(false);
        tween->reset();
    }
}

void CelebrationManager::StartCelebration() {
    // Awake and the end of a celebration both leave the object inactive, so it is activated before
    // any effect or coroutine is started on it.
    gameObject()->SetActive(true);
    _isPlayingAnimation = true;
    // Stays true after a finished celebration, so it must be cleared here: the tap hint would
    // otherwise take a repeated celebration as already ending.
    _isFinishingAnimation = false;

    if (_starParticles) _starParticles->Play();
    if (_confettiParticles) _confettiParticles->Play();

    if (auto* audio = Quenzibo::AudioManager::Instance()) {
        // All the party clips play together, whereas a single jingle is drawn from its list.
        for (const auto& clip : _startPartyAudioClips) audio->PlaySound(clip, 1.0f, 1.0f);
        if (!_winJingleAudioClips.empty())
            audio->PlaySound(
                _winJingleAudioClips[engine::Random::Range(0, static_cast<int>(_winJingleAudioClips.size()))],
                1.0f, 1.0f);
    }
    ShowCheeringText();

    if (_bgBlocker) {
        // A fade out left from an earlier ending would pull against this one and, on completing,
        // deactivate the blocker.
        if (_bgBlockerTween) _bgBlockerTween->Kill(false);
        engine::Handle<engine::Image> blocker = _bgBlocker;
        _bgBlockerTween =
            engine::DOFade(_bgBlocker.get(), _bgBlockerFinalAlpha, kFadeSeconds)->OnStart([blocker] {
                if (blocker) blocker->gameObject()->SetActive(true);
            });
    }

    // The balloons must be in the active list before the check at the end of this method, which
    // reads an empty list as nothing to wait for.
    SpawnBalloons();
    _balloonsMovementRoutine = StartCoroutine(MoveBalloons());
    if (engine::Prefs::GetInt(_pp_TutorialCompletedKey(), 0) == 0) StartCoroutine(TapHint());
    OnStartCelebration.Invoke();
    // With no balloon at all nothing would ever end the celebration: it ends at once.
    if (_activeBalloons.empty()) StartCoroutine(EndCelebration());
}

// Shows a random cheering text at full alpha, holds it for the set time, then fades it and
// deactivates its group. With the default 1.5 seconds on screen and the 0.5 second fade, it is
// gone after 2 seconds. The animator, the text and the group are each optional, but without the
// group there is no timed disappearance.
void CelebrationManager::ShowCheeringText() {
    if (_celebrationTextAnimator) _celebrationTextAnimator->DORestart();
    if (_celebrationTextSetText && !_celebrationTextKeys.empty())
        _celebrationTextSetText->SetTextCode(
            _celebrationTextKeys[engine::Random::Range(0, static_cast<int>(_celebrationTextKeys.size()))]);
    if (!_celebrationTextCanvasGroup) return;
    // Both are stopped because either could cut the new text short: the old sequence by starting a
    // fade, the old fade by deactivating the group.
    for (auto* tween : {&_celebrationTextInvokeDisappearSequence, &_celebrationTextCanvasGroupFadeTween})
        if (*tween) (*tween)->Kill(false);
    _celebrationTextCanvasGroup->alpha = 1;
    _celebrationTextCanvasGroup->gameObject()->SetActive(true);
    engine::Handle<engine::CanvasGroup> group = _celebrationTextCanvasGroup;
    engine::Handle<CelebrationManager> self = this;
    _celebrationTextInvokeDisappearSequence =
        engine::Sequence::Create()
            ->AppendInterval(_celebrationTextTimeOnScreen)
            ->AppendCallback([self, group] {
                if (!self || !group) return;
                // Kept in a member, since this fade begins only after the interval and KillTweens
                // or the next text must be able to reach it.
                self->_celebrationTextCanvasGroupFadeTween =
                    engine::DOFade(group.get(), 0, kFadeSeconds)->OnComplete([group] {
                        if (group) group->gameObject()->SetActive(false);
                    });
            });
    engine::Targeting(_celebrationTextInvokeDisappearSequence, this);
}

// Takes the balloon that has been in the pool longest, dropping entries whose object has been
// destroyed: with a destroyed entry, A and B in the pool, it returns A and leaves B. With the pool
// used up it makes a copy under the holder. The caller activates and initializes the balloon, and
// a null result ends the spawning.
Balloon* CelebrationManager::TakeBalloon() {
    while (!_balloonPool.empty()) {
        engine::Handle<Balloon> pooled = _balloonPool.front();
        _balloonPool.erase(_balloonPool.begin());
        if (pooled) return pooled.get();
    }
    TW_CHECK(_balloonTemplate && _balloonsHolder,
             "[CelebrationManager.TakeBalloon] no balloon template or holder", nullptr);
    engine::GameObject* copy = engine::GameObject::Instantiate(_balloonTemplate, _balloonsHolder.get());
    Balloon* balloon = copy ? copy->GetComponent<Balloon>() : nullptr;
    TW_CHECK(balloon,
             "[CelebrationManager.TakeBalloon] the template '" + _balloonTemplate.name + "' made no balloon",
             nullptr);
    return balloon;
}

// Fills a grid one reference height tall, from -1.5 H to -0.5 H. With H at 1000 and a screen of
// 1000 by 2000, W is 0.6 * 1000 * 0.5 = 300; three columns and two rows give cells of 100 by 500,
// with centres at x -100, 0 and 100 and y -1250 and -750.
void CelebrationManager::SpawnBalloons() {
    const int columns = _balloonsGridSize.x, rows = _balloonsGridSize.y;
    if (rows <= 0 || columns <= 0) return;
    TW_CHECK(_canvasScaler, "[CelebrationManager.SpawnBalloons] no canvas scaler to size the balloon grid");
    const float H = _canvasScaler->referenceResolution.y;
    const float W =
        0.6f * H * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float w = W / columns, h = H / rows;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            Balloon* balloon = TakeBalloon();
            // Balloons placed so far stay active and the celebration goes on with them.
            if (!balloon) return;
            balloon->gameObject()->SetActive(true);
            _activeBalloons.emplace_back(balloon);
            balloon->Initialize();
            engine::Vec2 cell{-W / 2 + w * (j + 0.5f), -1.5f * H + h * (i + 0.5f)};
            // Vertical jitter scales with the cell's width and sideways jitter with its height.
            engine::Vec2 jitter{engine::Random::Range(-0.4f * h, 0.4f * h),
                                engine::Random::Range(-0.4f * w, 0.4f * w)};
            // Must follow Initialize, which is what looks up the rect transform.
            if (auto* rect = balloon->rectTransform()) rect->setAnchoredPosition(cell + jitter);
        }
}

// Compares world positions with the marker objects. A marker that is not set leaves its side open,
// and there is no bottom test because balloons start below the screen.
bool CelebrationManager::OutOfScreen(const Balloon& balloon) const {
    engine::Vec3 at = balloon.transform()->position();
    return (_balloonKillerTop && at.y > _balloonKillerTop->transform()->position().y) ||
           (_balloonKillerLeft && at.x < _balloonKillerLeft->transform()->position().x) ||
           (_balloonKillerRight && at.x > _balloonKillerRight->transform()->position().x);
}

engine::Routine CelebrationManager::MoveBalloons() {
    float last = engine::Time::time();
    std::vector<Balloon*> out;
    while (true) {
        float now = engine::Time::time();
        // Measured from the previous pass, so distance follows elapsed time rather than frame
        // count: a speed of 30 over 0.02 seconds moves 0.6 units. No time passing, as while time
        // is stopped, means no movement.
        float dt = now - last;
        last = now;
        if (dt == 0) {
            co_await engine::WaitForEndOfFrame();
            continue;
        }
        out.clear();
        for (const auto& handle : _activeBalloons) {
            Balloon* balloon = handle.get();
            if (!balloon || !balloon->rectTransform()) continue;
            engine::RectTransform* rect = balloon->rectTransform();
            rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2{balloon->HorizontalSpeed * dt,
                                                                              balloon->VerticalSpeed * dt});
            // Only collected here, because DespawnBalloon erases from the very list this loop
            // walks.
            if (OutOfScreen(*balloon)) out.push_back(balloon);
        }
        for (Balloon* balloon : out) DespawnBalloon(balloon);
        co_await engine::NextFrame();
    }
}

void CelebrationManager::DespawnBalloon(Balloon* balloon) {
    // A balloon can be asked to leave twice, by its pop timer and by crossing a marker. The first
    // call deactivates it, so a second one returns here and cannot pool it twice or start another
    // ending.
    if (!balloon || !balloon->gameObject()->activeSelf()) return;
    // Deactivating runs the balloon's OnDisable, so it is already reset when it enters the pool.
    balloon->gameObject()->SetActive(false);
    _balloonPool.emplace_back(balloon);
    std::erase_if(_activeBalloons,
                  [balloon](const engine::Handle<Balloon>& b) { return !b || b.get() == balloon; });
    if (_activeBalloons.empty()) StartCoroutine(EndCelebration());
}

engine::Routine CelebrationManager::EndCelebration() {
    StopCoroutine(_balloonsMovementRoutine);
    // Set before the event, so listeners see the finishing phase, and the tap hint stops waiting
    // for a touch.
    _isFinishingAnimation = true;
    OnFinishingCelebration.Invoke();
    if (_confettiParticles) _confettiParticles->Stop();
    if (_bgBlocker) {
        if (_bgBlockerTween) _bgBlockerTween->Kill(false);
        engine::Handle<engine::Image> blocker = _bgBlocker;
        _bgBlockerTween = engine::DOFade(_bgBlocker.get(), 0, kFadeSeconds)->OnComplete([blocker] {
            if (blocker) blocker->gameObject()->SetActive(false);
        });
        engine::TweenPtr fade = _bgBlockerTween;
        // Named first: g++ 12 destroys a capturing lambda written inside a co_await expression twice.
        auto fading = [fade] { return fade->IsActive(); };
        // Waits for the fade to become inactive, so killing it releases the routine just as
        // completing it does.
        co_await engine::WaitWhile(fading);
    }

    // The popups manager is told first, before the interstitial is requested. Either service may
    // be absent: a warning is logged and the ending carries on.
    if (auto* popups = Quenzibo::RemoteConfigPopupsManager::Instance())
        popups->BeforeInterstitial({});
    else
        engine::Log::Warning("[CelebrationManager.EndCelebration] no RemoteConfigPopupsManager to tell");
    if (auto* ads = Quenzibo::AdsManager::Instance())
        ads->ShowInterstitialAd();
    else
        engine::Log::Warning(
            "[CelebrationManager.EndCelebration] no AdsManager: no interstitial is asked for");
    co_await engine::WaitForSeconds(0.5f);

    engine::Handle<engine::ParticleSystem> confetti = _confettiParticles;
    // Stopping the confetti ended its emission, but pieces in flight remain, and deactivating now
    // would cut them off. A missing or destroyed system counts as settled, so the wait cannot hang
    // on it.
    auto settled = [confetti] { return !confetti || confetti->particleCount() == 0; };
    co_await engine::WaitUntil(settled);

    gameObject()->SetActive(false);
    // Cleared before the event, so a listener that asks IsPlayingAnimation is told the celebration
    // is over.
    _isPlayingAnimation = false;
    OnEndCelebration.Invoke();
}

engine::Routine CelebrationManager::TapHint() {
    co_await engine::WaitForSeconds(_timeToStartTutorial);
    TutorialHand* hand = _tutorialHand.get();
    // Leaves before the key is written, so without a hand the hint remains due for a later
    // celebration.
    if (!hand) co_return;
    // Read before the reset below changes it; x alone is kept, as a uniform scale.
    const float rememberedScale = hand->transform()->localScale().x;
    hand->ResetToDefaultScale();
    if (auto* audio = Quenzibo::AudioManager::Instance())
        audio->PlaySound(Quenzibo::LocalizedAssets::Get<engine::AudioClip>(_tapForMoreFunVoiceKey), 1.0f);
    hand->Show(_canvas ? _canvas->transform()->position() : engine::Vec3{},
               TutorialHand::TutorialHandVisual::Scale);
    // Recorded as soon as the hand is shown, not when the player taps, so leaving during the hint
    // still counts as having seen it.
    engine::Prefs::SetInt(_pp_TutorialCompletedKey(), 1);
    engine::Prefs::Save();

    auto touchedOrOver = [this] {
        return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0 || _isFinishingAnimation;
    };
    co_await engine::WaitUntil(touchedOrOver);
    engine::Handle<TutorialHand> handle = hand;
    hand->Hide();
    co_await engine::WaitForSeconds(handle->TimeToFade);
    // Restored only after the fade time, so the change of size does not show while the hand is
    // disappearing.
    if (handle) handle->SetScale(rememberedScale);
}

}  // namespace Tumblewick::Games
