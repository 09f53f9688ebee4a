// A loose shape of the shape sorter: grab, follow the finger, and the three ways a release can end.
#include "games/shapesorter/ShapeSorter_Piece.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/shapesorter/ShapeSorter_BoardHost.hpp"
#include "games/shapesorter/ShapeSorter_Hole.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::ShapeSorter {

namespace {

// Carries a piece from touch to rest: a press grabs it, the pointer moves it, and the hole pointed
// at on release decides how it ends. The finger, the float and the tutorial highlight act on the
// piece's own transform, while the grab scale and the flight into the hole act on its picture, so
// they do not overwrite each other. All three endings go through Drop first and then set whether
// the piece can be touched again. Initialize has to run each round before the entry, as it resets
// the picture and records the place to return to.
void KillTween(const engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
}

}  // namespace

// Looked up on each call and possibly null, so callers check it.
ShapeSorter_BoardHost* ShapeSorter_Piece::Manager() {
    return ShapeSorter_BoardHost::Current();
}

void ShapeSorter_Piece::Awake() {
    // Untouchable until its entry has ended.
    SetFollowing(false);
    SetCatchesPointer(false);
    // Taken before any flight can move the picture; Initialize puts it back here each round.
    if (_image) _imageRestPosition = _image->transform()->localPosition();
}

void ShapeSorter_Piece::OnDestroy() {
    // The callbacks of these tweens hold a plain pointer to this piece, so none may outlive it.
    KillTween(_currentAnimationSequence);
    KillTween(_imageTween);
    KillTween(_floatingTween);
    KillTween(_highlightTween);
}

void ShapeSorter_Piece::Initialize() {
    // The picture comes back onto its piece upright: the last round's flight left it over a hole.
    if (engine::Transform* image = _image ? _image->transform() : nullptr) {
        image->setLocalScale(engine::Vec3::One());
        image->setLocalPosition(_imageRestPosition);
        image->setLocalEulerZ(0);
    }
    transform()->setLocalEulerZ(0);
    _grabbed = false;
    _droppedInHole = false;
    // Read after the layout has nudged the piece and before the entry moves it, so this is its
    // resting place for the round.
    _initialPosition = engine::RectTransform::Of(gameObject())->anchoredPosition();
}

void ShapeSorter_Piece::SetInputEnabled(bool enabled) {
    SetCatchesPointer(enabled);
}

void ShapeSorter_Piece::SetCatchesPointer(bool catches) {
    if (_image) _image->raycastTarget = catches;
}

void ShapeSorter_Piece::PlaySound(const std::string& name) const {
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !name.empty())
        audio->PlaySound(name, 1.0f);
}

void ShapeSorter_Piece::SetFollowing(bool follow) {
    if (_followPointer) _followPointer->setEnabled(follow);
}

void ShapeSorter_Piece::OnPointerDown(engine::PointerEventData&) {
    ShapeSorter_BoardHost* manager = Manager();
    if (!manager || !manager->InputEnabled()) return;
    Grab();
}

void ShapeSorter_Piece::OnPointerUp(engine::PointerEventData&) {
    ShapeSorter_BoardHost* manager = Manager();
    // A release counts only after a grab; a press that was refused while input was off leaves
    // nothing to end.
    if (!manager || !manager->InputEnabled() || !_grabbed) return;
    ShapeSorter_Hole* hole = manager->HoleBeingPointedAt();
    // A circle over the circle hole flies in, over no hole it stays on the table, and over the
    // square hole it goes back and counts as a mistake.
    if (hole && hole->Shape == Shape) {
        DropInHole(hole);
    } else if (!hole) {
        DropOnTable();
    } else {
        ReturnToInitialPosition();
        manager->OnIncorrectInput(true);
    }
}

void ShapeSorter_Piece::Grab() {
    ShapeSorter_BoardHost* manager = Manager();
    _grabbed = true;
    if (manager) {
        manager->SetGrabbedPiece(this);
        // Must come before the name: a waiting phrase routine would otherwise sit out the name and
        // then speak the previous piece's phrase.
        manager->StopPlayCorrectShapeAudioRoutine();
        manager->PlayVoiceSound(_shapeNameVoiceKey, true);
    }
    // The last sibling is drawn on top, so the held piece passes over the others.
    gameObject()->SetAsLastSibling();
    // The picture lets the pointer through, so the hole under the finger hears it enter and leave.
    SetFollowing(true);
    SetCatchesPointer(false);
    ScaleUpWhenGrabbed();
    // The float tweens the height and would pull against the finger.
    StopFloatingTween();
}

void ShapeSorter_Piece::ScaleUpWhenGrabbed() {
    if (!_image) return;
    // Ends a scale-down still running from the last release, and with it that release's drop
    // sound.
    engine::DOKill(_image->transform());
    _imageTween = engine::DOScale(_image->transform(), _scaleValueWhenGrabbed, _scaleWhenGrabbedDuration)
                      ->SetEase(_scaleWhenGrabbedEase);
}

void ShapeSorter_Piece::ScaleDownWhenDropped() {
    if (!_image) return;
    engine::DOKill(_image->transform());
    _imageTween = engine::DOScale(_image->transform(), 1.0f, _scaleWhenGrabbedDuration)
                      ->SetEase(_scaleWhenGrabbedEase)
                      ->OnComplete([this] { PlaySound(_dropAudioClip); });
}

// The part common to all releases. It leaves touch switched off, as Grab set it; the caller
// decides about that.
void ShapeSorter_Piece::Drop() {
    _grabbed = false;
    if (ShapeSorter_BoardHost* manager = Manager()) manager->SetGrabbedPiece(nullptr);
    SetFollowing(false);
    ScaleDownWhenDropped();
}

void ShapeSorter_Piece::DropOnTable() {
    Drop();
    SetCatchesPointer(true);
    StartFloatingTween();
}

// Swings without end between the present height and _floatAmount above it: from y 100 with an
// amount of 10, between 100 and 110. It must start only once the piece is at rest, since the
// height is read here.
void ShapeSorter_Piece::StartFloatingTween() {
    engine::Transform* t = transform();
    _floatingTween = engine::DOLocalMoveY(t, t->localPosition().y + _floatAmount, _floatUpDuration)
                         ->SetEase(engine::Ease::InOutQuad)
                         ->SetLoops(-1, engine::LoopType::Yoyo);
}

void ShapeSorter_Piece::StopFloatingTween() {
    // Stopped where it is: the piece stays where the float had taken it.
    KillTween(_floatingTween);
    // Dropping the pointer makes IsFloating false at once.
    _floatingTween.reset();
}

void ShapeSorter_Piece::DropInHole(ShapeSorter_Hole* hole) {
    Drop();
    SetCatchesPointer(false);
    // Set on release, before the flight, so the tutorial already passes over this piece while it
    // is still moving.
    _droppedInHole = true;
    if (!_image || !hole) return;
    // Also stops the scale-back Drop has begun, so a drop into a hole makes no ordinary drop sound.
    engine::Transform* image = _image->transform();
    engine::DOKill(image);
    // A handle rather than a pointer, because the hole may be gone when the flight ends.
    engine::Handle<ShapeSorter_Hole> target = hole;
    _currentAnimationSequence = engine::Sequence::Create();
    // Turning upright and moving run together, then the shrink follows: with 0.3 s for the move
    // and 0.2 s for the shrink, the callback comes after 0.5 s.
    _currentAnimationSequence
        ->Append(engine::DORotate(image, 0, _moveToHoleDuration)->SetEase(_moveToHoleEase))
        ->Join(engine::DOMove(image, hole->transform()->position(), _moveToHoleDuration)
                   ->SetEase(_moveToHoleEase))
        ->Append(engine::DOScale(image, 0.0f, _scaleWhenDroppedInHoleDuration)
                     ->SetEase(_scaleWhenDroppedInHoleEase))
        ->OnComplete([this, target] {
            if (target) target->PlayParticles();
            if (ShapeSorter_BoardHost* manager = Manager()) {
                // Only now does the piece leave the pending list, so a round cannot complete while
                // its last piece is in the air.
                manager->RemovePiece(this);
                // Passes false because the praise is requested separately below, either with a
                // phrase or alone.
                manager->OnCorrectInput(false);
                if (!_shapePhrasesVoiceKeys.empty()) {
                    // The size is given as the upper bound, so this relies on Range leaving it
                    // out: three keys give 0, 1 or 2.
                    int pick = engine::Random::Range(0, static_cast<int>(_shapePhrasesVoiceKeys.size()));
                    manager->PlayCorrectShapeAudio(_shapePhrasesVoiceKeys[pick]);
                } else {
                    manager->PlayCorrectVoiceSound();
                }
            }
            PlaySound(_dropInHoleAudioClip);
        });
}

// Slides the piece back to its place of the round. Touch is off while it slides, so it cannot be
// grabbed halfway, and the float begins only on arrival.
void ShapeSorter_Piece::ReturnToInitialPosition() {
    Drop();
    SetCatchesPointer(true);
    auto* rect = engine::RectTransform::Of(gameObject());
    _currentAnimationSequence = engine::Sequence::Create();
    _currentAnimationSequence
        ->Append(engine::DOAnchorPos(rect, _initialPosition, _returnToInitialPositionDuration)
                     ->SetEase(_returnToInitialPositionEase))
        ->OnStart([this] { SetCatchesPointer(false); })
        ->OnComplete([this] {
            SetCatchesPointer(true);
            StartFloatingTween();
        });
}

void ShapeSorter_Piece::Tutorial_SetHighlight(bool highlight) {
    // A change of mind halfway replaces the running tween, so the scale goes on from where it is
    // instead of being driven by two at once.
    KillTween(_highlightTween);
    _highlightTween = engine::DOScale(transform(), highlight ? 1.25f : 1.0f, 0.5f);
}

}  // namespace Tumblewick::Games::ShapeSorter
