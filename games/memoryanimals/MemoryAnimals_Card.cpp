// A memory card: its faces, its turns, its flight from and to the dealer's hand, and its press.
#include "games/memoryanimals/MemoryAnimals_Card.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "games/memoryanimals/MemoryAnimals_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::MemoryAnimals {

namespace {

// Stops a tween where it stands, without jumping to its end; a null pointer is accepted.
void Kill(const engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
}

}  // namespace

// The instant turn to the back also kills any sequence left from the previous round, and plays no
// sound.
void MemoryAnimals_Card::Initialize(const std::string& picture) {
    _manager = TumblewickBaseGame::InstanceAs<MemoryAnimals_Manager>();
    _picture = picture;
    if (IconImage) IconImage->setSprite(picture);
    if (_pictureLabel) _pictureLabel->setName(kPictureLabelPrefix + picture);
    ShowBackSide(true);
    _found = false;
    _checking = false;
}

void MemoryAnimals_Card::ShowFrontSide(bool instant) {
    Flip(true, instant);
}

void MemoryAnimals_Card::ShowBackSide(bool instant) {
    Flip(false, instant);
}

// Both faces are switched in one place, so exactly one is visible.
void MemoryAnimals_Card::ShowFace(bool front) {
    if (_frontSide) _frontSide->SetActive(front);
    if (_backSide) _backSide->SetActive(!front);
}

// An animated turn squeezes the width to zero, swaps the faces while the card is edge-on, then
// widens it again. With FlipDuration 0.5, each half takes 0.25 seconds.
void MemoryAnimals_Card::Flip(bool toFront, bool instant) {
    // This must come before the flag is raised further down: the old sequence's OnKill clears
    // _isAnimating and would otherwise unmark the new turn.
    Kill(_currentAnimationSequence);
    engine::Transform* t = transform();
    if (instant) {
        // A turn cut short leaves the card flat: it stands at its full width again.
        engine::Vec3 scale = t->localScale();
        if (_isAnimating) t->setLocalScale({1, scale.y, scale.z});
        _isAnimating = false;
        ShowFace(toFront);
        return;
    }
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !_flipAudioClip.empty())
        audio->PlaySound(_flipAudioClip, 1.0f, 1.0f);
    auto width = [t] { return t->localScale().x; };
    // Height and depth are read afresh at each step, so the turn writes only the width.
    auto setWidth = [t](float x) {
        engine::Vec3 s = t->localScale();
        t->setLocalScale({x, s.y, s.z});
    };
    const float half = FlipDuration * 0.5f;
    // Marked at once, not when the sequence first runs, so no press slips in between; cleared however
    // the turn ends, so a turn that is cut short never leaves the card untouchable.
    _isAnimating = true;
    _currentAnimationSequence = engine::Sequence::Create();
    _currentAnimationSequence
        ->Append(engine::Tween::To<float>(width, setWidth, 0.0f, half)->SetEase(engine::Ease::InQuad))
        ->AppendCallback([this, toFront] { ShowFace(toFront); })
        ->Append(engine::Tween::To<float>(width, setWidth, 1.0f, half)->SetEase(engine::Ease::OutQuad));
    _currentAnimationSequence->OnComplete([this] { _isAnimating = false; })->OnKill([this] {
        _isAnimating = false;
    });
    engine::Targeting(_currentAnimationSequence, this);
}

// Clearing the mark has no visible effect; setting it replaces any earlier punch and plays the
// sparkles.
void MemoryAnimals_Card::SetFound(bool found) {
    _found = found;
    if (!found) return;
    Kill(_foundFeedbackPunchTween);
    _foundFeedbackPunchTween = engine::DOPunchScale(transform(), {0.125f, 0.125f, 0.125f}, 0.5f, 2, 1);
    if (_particles) _particles->Play();
}

// The card's own flags are tested before the tutorial rule, so even the card the tutorial expects
// is refused while it is turning, found or being checked.
bool MemoryAnimals_Card::ValidInput() const {
    MemoryAnimals_Manager* manager = _manager.get();
    if (!manager || !manager->InputEnabled() || _isAnimating || _found || _checking) return false;
    return !manager->IsInTutorialRoutine || manager->IsNextTutorialCard(this);
}

void MemoryAnimals_Card::OnPointerDown(engine::PointerEventData&) {
    // ValidInput has already ruled out a null manager, so the handle can be used directly.
    if (ValidInput()) _manager->PressedCard(this);
}

// The punch targets the transform, while the sequences are tagged with the card itself, so each
// needs its own kill. Passing true jumps to the end values, giving the next flight a settled card
// to start from.
void MemoryAnimals_Card::CompleteTweens() {
    engine::DOKill(transform(), true);
    if (_currentAnimationSequence && _currentAnimationSequence->IsActive())
        _currentAnimationSequence->Kill(true);
}

// Flies the card from the hand to the place it occupies when called, so it must already stand in
// its spot. Without a hand it grows and turns where it is.
void MemoryAnimals_Card::DoAppearAnimation(engine::Transform* hand) {
    CompleteTweens();
    engine::Transform* t = transform();
    // Read after CompleteTweens and before the jump to the hand; any other order would record a
    // point in mid-flight or the hand itself as the destination.
    const engine::Vec3 place = t->position();
    if (hand) t->setPosition(hand->position());
    _currentAnimationSequence = engine::Sequence::Create();
    // Starting at 180 and ending at 360 gives the half turn; OnComplete then writes the equal
    // angle 0, so the next flight starts from a plain value.
    _currentAnimationSequence->OnStart([t] { t->setEulerZ(180); });
    _currentAnimationSequence->Append(engine::DOScale(t, 1.0f, 0.4f)->SetEase(engine::Ease::OutBack))
        ->Join(engine::DOMove(t, place, 0.5f)->SetEase(engine::Ease::InOutQuad))
        // Taken as 360, not 0: half a turn in the positive direction.
        ->Join(engine::DORotate(t, 360, 0.5f, engine::RotateMode::FastBeyond360)
                   ->SetEase(engine::Ease::InOutQuad))
        ->OnComplete([t] { t->setEulerZ(0); });
    engine::Targeting(_currentAnimationSequence, this);
}

// The move and turn take 0.5 seconds and the shrink 0.6, so the card reaches the hand just before
// it vanishes. With no hand it shrinks on the spot.
void MemoryAnimals_Card::DoDisappearAnimation(engine::Transform* hand) {
    CompleteTweens();
    engine::Transform* t = transform();
    const engine::Vec3 to = hand ? hand->position() : t->position();
    _currentAnimationSequence = engine::Sequence::Create();
    _currentAnimationSequence->Append(engine::DOScale(t, 0.0f, 0.6f)->SetEase(engine::Ease::InOutQuad))
        ->Join(engine::DOMove(t, to, 0.5f)->SetEase(engine::Ease::InOutQuad))
        ->Join(engine::DORotate(t, 180, 0.5f, engine::RotateMode::FastBeyond360)
                   ->SetEase(engine::Ease::InOutQuad))
        ->OnComplete([this, t] {
            // Reset once the scale is zero, so neither the straightening nor the change to the
            // back is seen. The card stays at scale zero, from which DoAppearAnimation grows it.
            t->setEulerZ(0);
            ShowFace(false);
        });
    engine::Targeting(_currentAnimationSequence, this);
}

// The sequences' callbacks hold this card and its transform, so they are stopped before either
// goes away.
void MemoryAnimals_Card::OnDestroy() {
    Kill(_currentAnimationSequence);
    Kill(_foundFeedbackPunchTween);
}

}  // namespace Tumblewick::Games::MemoryAnimals
