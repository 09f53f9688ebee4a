/*
 * Shows the round's objective, its name and the points bar on a frame that moves between its
 * corner and the screen centre. The AnimateAndInitializeObjective overloads wrap the matching
 * Initialize in a callback for ShowObjectiveSequence, which swaps the content midway, while the
 * objective is scaled to nothing. Initialize sets the shared point count to zero; AddPoints then
 * moves it and reports a reached target to the manager in two steps, collisions first and the end
 * of the round after the fill. Awake has to record the corner before any sequence moves the frame.
 */
#include "games/airplane/Airplane_ObjectiveFrame.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/airplane/Airplane_Manager.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/Localization.hpp"

namespace Tumblewick::Games::Airplane {

// Looks the manager up on first use and again whenever the handle is empty. The result can be
// null, so it is tested before use.
Airplane_Manager* Airplane_ObjectiveFrame::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Airplane_Manager>();
    return _manager.get();
}

void Airplane_ObjectiveFrame::Awake() {
    auto* rect = engine::RectTransform::Of(gameObject());
    engine::Vec2 corner = rect ? rect->anchoredPosition() : engine::Vec2{};
    // DoMoveToCorner returns here, so the position has to be read while the frame still stands
    // where the scene put it.
    _cornerPosition = {corner.x, corner.y, 0};
    InstantlyScaleDownObjectiveRects();
}

void Airplane_ObjectiveFrame::Start() {
    Manager();
    // The instant form empties the bar in no time and says nothing, as no objective is on show
    // yet.
    Initialize("", true);
}

// Stops the tweens on the frame, picture and text, then the stored sequences and the bar's fill,
// so that none goes on driving objects that are being destroyed.
void Airplane_ObjectiveFrame::OnDestroy() {
    engine::DOKill(engine::RectTransform::Of(gameObject()));
    engine::DOKill(transform());
    if (_objectiveImage) engine::DOKill(_objectiveImage->transform());
    if (_objectiveText) engine::DOKill(_objectiveText->transform());
    for (auto* tween : {&_animatedInitializationSequence, &_currentAnimationSequence})
        if (*tween) (*tween)->Kill();
    if (_pointsProgressTween) _pointsProgressTween->Kill();
}

// Scales the three displays to zero without deactivating them; the growing half of
// ShowObjectiveSequence brings them back. The bar is emptied too, but the point count is left
// alone.
void Airplane_ObjectiveFrame::InstantlyScaleDownObjectiveRects() {
    if (_objectiveText) _objectiveText->transform()->setLocalScale(engine::Vec3{0, 0, 0});
    if (_objectiveImage) _objectiveImage->transform()->setLocalScale(engine::Vec3{0, 0, 0});
    if (_objectiveBalloon) _objectiveBalloon->setLocalScale(engine::Vec3{0, 0, 0});
    if (_pointsProgressImage) _pointsProgressImage->fillAmount = 0;
}

// Common part of the three content overloads: zero points, a draining bar, the name and, unless
// instant, the spoken objective. The old fill is killed first so that two tweens don't pull the
// bar in different directions.
void Airplane_ObjectiveFrame::Initialize(const std::string& nameKey, bool instant) {
    _pointsCount = 0;
    if (_pointsProgressTween) _pointsProgressTween->Kill();
    if (_pointsProgressImage)
        _pointsProgressTween =
            engine::DOFillAmount(_pointsProgressImage.get(), 0, instant ? 0 : _fillTweenDuration)
                ->SetEase(_fillTweenEase);
    SetAndShowNameText(nameKey);
    if (!instant)
        if (Airplane_Manager* manager = Manager()) manager->PlayCurrentObjectiveSound();
}

void Airplane_ObjectiveFrame::SetAndShowNameText(const std::string& nameKey) {
    // An objective without a name (a letter, a number) clears the last one, which named something else.
    if (nameKey.empty()) {
        if (_nameText) _nameText->text.clear();
        return;
    }
    if (_nameText)
        if (auto* texts = Quenzibo::Localization::Instance()) _nameText->text = texts->GetText(nameKey);
    if (_nameTextAnimations) _nameTextAnimations->DoShowAnimation(false);
}

// The content overloads each pass a single true, so one display replaces whatever kind the
// previous round used.
void Airplane_ObjectiveFrame::ShowContent(bool text, bool image, bool balloon) {
    if (_objectiveText) _objectiveText->gameObject()->SetActive(text);
    if (_objectiveImage) _objectiveImage->gameObject()->SetActive(image);
    if (_objectiveBalloon) _objectiveBalloon->gameObject()->SetActive(balloon);
}

// A text is its own label, so the empty key clears the name left by an earlier picture or colour.
void Airplane_ObjectiveFrame::Initialize(const std::string& objectiveString) {
    Initialize("", false);
    if (_objectiveText) _objectiveText->text = objectiveString;
    ShowContent(true, false, false);
}

void Airplane_ObjectiveFrame::Initialize(const std::string& objectiveSprite,
                                         engine::Color objectiveSpriteColor, const std::string& nameKey) {
    Initialize(nameKey, false);
    if (_objectiveImage) {
        _objectiveImage->setSprite(objectiveSprite);
        // The colour tints the picture; white leaves it in its own colours.
        _objectiveImage->color = objectiveSpriteColor;
    }
    ShowContent(false, true, false);
}

void Airplane_ObjectiveFrame::Initialize(engine::Color objectiveColor, const std::string& nameKey) {
    Initialize(nameKey, false);
    if (_objectiveBalloonColorImage) _objectiveBalloonColorImage->color = objectiveColor;
    ShowContent(false, false, true);
}

// Join runs the move and the scaling side by side. Without a reference rect the frame only grows
// where it stands.
engine::SequencePtr Airplane_ObjectiveFrame::DoMoveToCenter() {
    _currentAnimationSequence = engine::Sequence::Create();
    if (_centerOfScreenReferenceRect)
        _currentAnimationSequence->Join(
            engine::DOMove(transform(), _centerOfScreenReferenceRect->position(), _toAndFromCenterDuration)
                ->SetEase(_toAndFromCenterEase));
    _currentAnimationSequence->Join(engine::DOScale(transform(), _scaleAtCenter, _toAndFromCenterDuration)
                                        ->SetEase(_toAndFromCenterEase));
    return _currentAnimationSequence;
}

// Scales all three displays, including inactive ones: the content changes between shrinking and
// growing, so the display about to be switched on must already be at zero.
engine::SequencePtr Airplane_ObjectiveFrame::DoScaleObjectiveRects(float scale, float duration,
                                                                   engine::Ease ease) {
    _currentAnimationSequence = engine::Sequence::Create();
    if (_objectiveImage)
        _currentAnimationSequence->Join(
            engine::DOScale(_objectiveImage->transform(), scale, duration)->SetEase(ease));
    if (_objectiveText)
        _currentAnimationSequence->Join(
            engine::DOScale(_objectiveText->transform(), scale, duration)->SetEase(ease));
    if (_objectiveBalloon)
        _currentAnimationSequence->Join(
            engine::DOScale(_objectiveBalloon.get(), scale, duration)->SetEase(ease));
    return _currentAnimationSequence;
}

// Goes back by anchored position, the same measure Awake stored, whereas the way to the centre
// uses the world position of the reference rect.
engine::SequencePtr Airplane_ObjectiveFrame::DoMoveToCorner() {
    _currentAnimationSequence = engine::Sequence::Create();
    _currentAnimationSequence
        ->Join(engine::DOAnchorPos(engine::RectTransform::Of(gameObject()),
                                   {_cornerPosition.x, _cornerPosition.y}, _toAndFromCenterDuration)
                   ->SetEase(_toAndFromCenterEase))
        ->Join(engine::DOScale(transform(), 1.0f, _toAndFromCenterDuration)->SetEase(_toAndFromCenterEase));
    return _currentAnimationSequence;
}

// Order matters: centre, shrink, swap, sound, grow, pause, corner. The total length is twice the
// centre duration plus the scale duration plus the time at the centre; with 0.5, 0.4 and 2 seconds
// that makes 3.4, the shrink and the growth taking 0.2 each.
engine::SequencePtr Airplane_ObjectiveFrame::ShowObjectiveSequence(std::function<void()> changeContent) {
    engine::Handle<Airplane_ObjectiveFrame> self = this;
    const float half = _objectiveRectScaleDuration * 0.5f;
    auto sequence = engine::Sequence::Create();
    sequence->Append(DoMoveToCenter());
    sequence->Append(DoScaleObjectiveRects(0, half, engine::Ease::OutQuad));
    sequence->AppendCallback([self, changeContent] {
        // The callbacks passed in capture a bare this, so this check is what keeps them from
        // running on a destroyed frame.
        if (self) changeContent();
    });
    sequence->AppendCallback([self] {
        if (!self) return;
        if (auto* audio = Quenzibo::AudioManager::Instance())
            audio->PlaySound(self->_newObjectiveAppearAudioClip, 1);
    });
    sequence->Append(DoScaleObjectiveRects(1, half, engine::Ease::OutBack));
    sequence->AppendInterval(_timeAtCenter);
    sequence->Append(DoMoveToCorner());
    // Each Do helper overwrites _currentAnimationSequence, which now holds just the move to the
    // corner; the whole sequence is kept here so that OnDestroy can kill it.
    _animatedInitializationSequence = sequence;
    return sequence;
}

engine::SequencePtr Airplane_ObjectiveFrame::AnimateAndInitializeObjective(
    const std::string& objectiveString) {
    return ShowObjectiveSequence([this, objectiveString] { Initialize(objectiveString); });
}

engine::SequencePtr Airplane_ObjectiveFrame::AnimateAndInitializeObjective(const std::string& objectiveSprite,
                                                                           engine::Color objectiveSpriteColor,
                                                                           const std::string& nameKey) {
    return ShowObjectiveSequence([this, objectiveSprite, objectiveSpriteColor, nameKey] {
        Initialize(objectiveSprite, objectiveSpriteColor, nameKey);
    });
}

engine::SequencePtr Airplane_ObjectiveFrame::AnimateAndInitializeObjective(engine::Color objectiveColor,
                                                                           const std::string& nameKey) {
    return ShowObjectiveSequence([this, objectiveColor, nameKey] { Initialize(objectiveColor, nameKey); });
}

// Shows the present objective again without touching its content, points or bar. The name is set
// on arrival at the centre, and an empty key clears it.
engine::SequencePtr Airplane_ObjectiveFrame::AnimateObjective(const std::string& nameKey,
                                                              bool playObjectiveSound) {
    engine::Handle<Airplane_ObjectiveFrame> self = this;
    auto sequence = engine::Sequence::Create();
    sequence->Append(DoMoveToCenter());
    sequence->AppendCallback([self, nameKey, playObjectiveSound] {
        if (!self) return;
        self->SetAndShowNameText(nameKey);
        if (playObjectiveSound)
            if (Airplane_Manager* manager = self->Manager()) manager->PlayCurrentObjectiveSound();
    });
    sequence->AppendInterval(_timeAtCenter);
    sequence->Append(DoMoveToCorner());
    _animatedInitializationSequence = sequence;
    return sequence;
}

// Keeps the count between 0 and the target. With a target of 3, a wrong catch at 0 stays at 0, a
// right one at 2 gives 3, and a further one stays at 3.
void Airplane_ObjectiveFrame::AddPoints(int amount) {
    Airplane_Manager* manager = Manager();
    const int target = manager ? manager->PointsTarget : 0;
    // The upper bound is raised to at least 0 because std::clamp needs a range whose low end is
    // not above its high end.
    _pointsCount = std::clamp(_pointsCount + amount, 0, std::max(0, target));
    // Collisions stop at once, so balloons touched while the bar is still filling no longer count.
    if (manager && _pointsCount == target) manager->SetCollisionEnabled(false);
    if (!_pointsProgressImage) return;
    // Points can come faster than the bar fills; the running fill is dropped and the new one
    // starts from wherever the bar stands.
    engine::DOKill(_pointsProgressImage.get());
    // Two points of 3 fill the bar to about 0.67. A target of 0 counts as full, which avoids
    // dividing by zero.
    float fill = target > 0 ? static_cast<float>(_pointsCount) / static_cast<float>(target) : 1.0f;
    engine::Handle<Airplane_ObjectiveFrame> self = this;
    _pointsProgressTween = engine::DOFillAmount(_pointsProgressImage.get(), fill, _fillTweenDuration)
                               ->SetEase(_fillTweenEase)
                               ->OnComplete([self] {
                                   // The round ends only once the full bar has been seen.
                                   if (!self) return;
                                   Airplane_Manager* m = self->Manager();
                                   // Each fill ends here, so the count is compared again: a fill
                                   // that finishes at 2 of 3 leaves the round running.
                                   if (m && self->_pointsCount == m->PointsTarget) m->SetRoundCompleted(true);
                               });
}

// Brings back the frame alone; after a fade out the objective stays at scale zero until a show
// sequence grows it.
void Airplane_ObjectiveFrame::FadeIn() {
    if (_canvasGroupTweenAnimations) _canvasGroupTweenAnimations->DoShowAnimation(false);
}

void Airplane_ObjectiveFrame::FadeOut() {
    StartCoroutine(FadeOutRoutine());
}

engine::Routine Airplane_ObjectiveFrame::FadeOutRoutine() {
    if (_canvasGroupTweenAnimations) {
        engine::SequencePtr hide = _canvasGroupTweenAnimations->DoHideAnimation(false);
        // Waits out the hide animation so that the objective doesn't vanish while the frame is
        // still visible. A null sequence gives a wait of 0.
        co_await engine::WaitForSeconds(hide ? hide->Duration(true) : 0);
    }
    InstantlyScaleDownObjectiveRects();
}

}  // namespace Tumblewick::Games::Airplane
