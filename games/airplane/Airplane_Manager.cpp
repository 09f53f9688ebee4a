// The airplane game's rounds, its demonstration and reminders, its scoring and its objectives.
#include "games/airplane/Airplane_Manager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "games/airplane/Airplane_Airplane.hpp"
#include "games/airplane/Airplane_BalloonGestor.hpp"
#include "games/airplane/Airplane_ChangeCategoryButton.hpp"
#include "games/airplane/Airplane_Locutions.hpp"
#include "games/airplane/Airplane_ObjectiveFrame.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick::Games::Airplane {

namespace {

constexpr float kTutorialSteerSeconds = 3;
// Used both as the length of the tween back and as the wait for it, so the two stay in step.
constexpr float kTutorialReturnSeconds = 1;
constexpr float kTutorialBalloonDriftSeconds = 3;
constexpr float kTutorialHandMoveSeconds = 1;
constexpr float kTutorialEndSeconds = 1.5f;

// What the draws answer when the scene gave them nothing to draw from.
const Airplane_Color& NoColor() {
    // Static, so the reference handed out stays valid after the call.
    static const Airplane_Color kWhite{engine::Color::White(), ""};
    return kWhite;
}

// An empty sprite object instead of a null pointer, which lets callers read its fields without a
// check.
const Airplane_ObjectiveSpritePtr& NoSprite() {
    static const Airplane_ObjectiveSpritePtr kNone = std::make_shared<Airplane_ObjectiveSprite>();
    return kNone;
}

// A uniform draw from the entries that `allowed` lets through: the same odds as drawing again until
// one passes, without looping for ever when none does. Null when none does.
template <class T, class Allowed>
const T* DrawAllowed(const std::vector<T>& entries, Allowed allowed) {
    // The candidates point into `entries`, not into this local list, so the result stays valid
    // after the return for as long as `entries` is left unchanged.
    std::vector<const T*> candidates;
    for (const T& entry : entries)
        if (allowed(entry)) candidates.push_back(&entry);
    if (candidates.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound: three candidates must give an index
    // from 0 to 2.
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

template <class T>
const T* DrawAny(const std::vector<T>& entries) {
    return DrawAllowed(entries, [](const T&) { return true; });
}

// A draw that avoids `last` while anything else is there (a list of one value has nothing else).
template <class T>
const T* DrawOtherThan(const std::vector<T>& entries, const T& last) {
    // With entries A and B and `last` A, only B can be drawn; with A alone, the filter leaves
    // nothing and the fallback returns A again.
    const T* draw = DrawAllowed(entries, [&](const T& entry) { return entry != last; });
    return draw ? draw : DrawAny(entries);
}

}  // namespace

void Airplane_Manager::Awake() {
    TumblewickBaseGame::Awake();
}

void Airplane_Manager::OnDestroy() {
    // The tween moves the plane's transform and the delayed colour line calls back into this
    // object, so both are ended with it.
    if (_tutorialAirplaneTween) _tutorialAirplaneTween->Kill();
    CancelInvoke(kSayColorInvokeName);
}

void Airplane_Manager::StartGame() {
    StartCoroutine(GameloopRoutine());
}

void Airplane_Manager::SetInputEnabled(bool enabled) {
    TumblewickBaseGame::SetInputEnabled(enabled);
    if (_airplane) _airplane->SetFollowPointerEnabled(enabled);
}

void Airplane_Manager::RemindTutorial() {
    // Nothing to show while the menu waits for a choice or once the round's target is reached.
    if (SelectingCategory() || !CollisionEnabled) return;
    StartCoroutine(RemindObjectiveAndTutorial());
}

// Runs beside GameloopRoutine rather than inside it. The loop learns of the choice through
// _roundInterrumptedToChangeCategory, which the menu routine raises at its end.
void Airplane_Manager::OpenCategorySelectionMenu(bool doAirplaneExitAnimation) {
    StartCoroutine(OpenCategorySelectionMenuRoutine(doAirplaneExitAnimation));
}

void Airplane_Manager::SetChangeCategoryButtonIcon(std::shared_ptr<engine::Sprite> categorySprite,
                                                   engine::Color categoryColor) {
    if (_changeCategoryButton)
        _changeCategoryButton->SetCurrentCategoryIcon(std::move(categorySprite), categoryColor);
}

bool Airplane_Manager::ScreenTouched() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void Airplane_Manager::StopSpawning() {
    if (!BalloonGestor || !BalloonGestor->Spawning) return;
    BalloonGestor->Spawning = false;
    BalloonGestor->KillNextSpawn();
}

void Airplane_Manager::ShowChangeCategoryButton(bool show) {
    if (!_changeCategoryButton) return;
    if (show)
        _changeCategoryButton->FadeIn();
    else
        _changeCategoryButton->FadeOut();
}

// Runs for the whole game, one pass per round: choose an objective, bring in frame and plane,
// teach if this is the first tutorial, spawn balloons, then wait for the round to be completed or
// interrupted. The first tutorial uses a fixed category and gets the menu afterwards; otherwise
// the menu comes first.
engine::Routine Airplane_Manager::GameloopRoutine() {
    if (_airplane) _airplane->SetColliderEnabled(false);
    SetInputEnabled(false);
    if (BalloonGestor) BalloonGestor->StartBalloonsMovement();
    if (_inFirstTutorial)
        _currentCategory = _firstTutorialCategory;
    else
        co_await OpenCategorySelectionMenuRoutine(false);
    while (true) {
        // The menu may have been opened after the round's target was reached (its bar still filling):
        // the round then ends as usual and the next one waits until the menu has closed on the child's
        // choice, whichever routine runs first in that frame.
        co_await engine::WaitWhile([this] { return _categoryMenuOpen; });
        // Cleared only after the menu has closed, because closing it raises the interruption flag;
        // a flag left over from that would end the new round at once.
        _roundCompleted = false;
        _roundInterrumptedToChangeCategory = false;
        CollisionEnabled = true;
        ChooseCurrentObjective();
        co_await StartAnimations();
        if (_inFirstTutorial) co_await TutorialRoutine();
        if (BalloonGestor) BalloonGestor->StartSpawningBalloons();
        co_await engine::WaitUntil(ScreenTouched);
        // The touch that ended the wait may have been the one on the change-category button, and
        // input must stay off while the menu is open.
        if (!SelectingCategory()) SetInputEnabled(true);
        // A demonstration or reminder in progress holds back the end of the round, so its steps
        // are not cut off by the next round's animations.
        co_await engine::WaitUntil([this] {
            return (_roundCompleted || _roundInterrumptedToChangeCategory) && !IsInTutorialRoutine;
        });
        SetInputEnabled(false);
        StopSpawning();
        // Read before the waits below, so the choice after EndAnimations rests on how this round
        // was played even if the field changes meanwhile.
        const bool wasFirstPlayRound = _inFirstTutorial;
        if (_roundInterrumptedToChangeCategory) {
            if (_inFirstTutorial) co_await OpenCategorySelectionMenuRoutine(false);
            // An interrupted round skips EndAnimations, and with it EndRound: the menu routine has
            // already cleared the balloons and faded the button.
            continue;
        }
        co_await EndAnimations();
        if (wasFirstPlayRound) co_await OpenCategorySelectionMenuRoutine(false);
    }
}

// Brings things in one after the other: the objective frame first, then the plane, each awaited
// for the length of its animation. A missing animation counts as zero seconds.
engine::Routine Airplane_Manager::StartAnimations() {
    co_await AnimateAndInitializeObjectiveFrame();
    if (_airplane) {
        engine::TweenPtr entry = _airplane->DoEnterAnimation();
        co_await engine::WaitForSeconds(entry ? entry->Duration(true) : 0);
    }
    if (_airplane) {
        // Taken only once the plane has finished flying in, as this is the resting place that the
        // demonstration and the reminder move it back to.
        _initialAirplanePosition = _airplane->transform()->position();
        _airplane->SetColliderEnabled(true);
    }
    if (!_inFirstTutorial) ShowChangeCategoryButton(true);
}

engine::Routine Airplane_Manager::EndAnimations() {
    if (_airplane) {
        // Switched off before the plane leaves, so it cannot catch balloons on its way out.
        _airplane->SetColliderEnabled(false);
        _airplane->DoExitAnimation();
    }
    ShowChangeCategoryButton(false);
    co_await EndRound();
}

// Clears the scene, shows the menu and waits for a choice. Called directly by the loop between
// rounds, and as a separate routine when the button is clicked during one.
engine::Routine Airplane_Manager::OpenCategorySelectionMenuRoutine(bool doAirplaneExitAnimation) {
    SetInputEnabled(false);
    StopSpawning();
    if (doAirplaneExitAnimation && _airplane) _airplane->DoExitAnimation();
    if (BalloonGestor) BalloonGestor->FadeAndDespawnAllActiveBalloons();
    if (_objectiveFrame) _objectiveFrame->FadeOut();
    ShowChangeCategoryButton(false);
    if (_categorySelectionMenuTweenAnimations) _categorySelectionMenuTweenAnimations->DoShowAnimation(false);
    // The old category is dropped before the wait, so methods that read the category must cope
    // with null while the menu is up.
    _currentCategory = nullptr;
    _categoryMenuOpen = true;
    co_await engine::WaitWhile([this] { return SelectingCategory(); });
    if (_categorySelectionMenuTweenAnimations) _categorySelectionMenuTweenAnimations->DoHideAnimation(false);
    if (_objectiveFrame) _objectiveFrame->FadeIn();
    // Both flags change with no wait between them, so the loop never sees the menu closed without
    // also seeing the round interrupted.
    _roundInterrumptedToChangeCategory = true;
    _categoryMenuOpen = false;
}

// Teaches in two steps: tap and steer the plane freely, then catch one halted balloon. It stops
// regular spawning and does not resume it; both callers start spawning again once it returns.
engine::Routine Airplane_Manager::TutorialRoutine() {
    IsInTutorialRoutine = true;
    StopSpawning();
    if (_tutorialHand && _airplane)
        _tutorialHand->Show(_airplane->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
    PlayVoiceSound(_tapAirplaneTutorialVoiceKeys, false);
    SetInputEnabled(true);
    co_await engine::WaitUntil(ScreenTouched);

    if (_tutorialHand) _tutorialHand->Hide();
    co_await engine::WaitForSeconds(kTutorialSteerSeconds);

    // Input goes off before the plane is moved back, otherwise following the pointer would compete
    // with the tween.
    SetInputEnabled(false);
    if (_airplane) {
        // An earlier tween still running would pull the same transform towards its own target.
        if (_tutorialAirplaneTween) _tutorialAirplaneTween->Kill();
        _tutorialAirplaneTween =
            engine::DOMove(_airplane->transform(), _initialAirplanePosition, kTutorialReturnSeconds);
    }
    co_await engine::WaitForSeconds(kTutorialReturnSeconds);

    engine::Handle<Airplane_Balloon> balloon;
    if (BalloonGestor) {
        // In the first round the balloons are already moving, while a reminder has stopped them
        // before coming here, so movement is started only when needed.
        if (!BalloonGestor->Moving()) BalloonGestor->StartBalloonsMovement();
        balloon = BalloonGestor->Tutorial_SpawnCorrectBalloon();
    }
    // Gives the balloon three seconds to drift in before it is halted.
    co_await engine::WaitForSeconds(kTutorialBalloonDriftSeconds);

    // The balloon halts where it is until the child has caught it.
    if (BalloonGestor) BalloonGestor->StopBalloonsMovement();
    if (_tutorialHand && _airplane && balloon)
        _tutorialHand->MoveToTargetLoop(_airplane->gameObject(), balloon->gameObject(), false,
                                        kTutorialHandMoveSeconds, engine::Ease::Linear, 0);
    if (Locutions) StartCoroutine(Locutions->PlayCatchBalloonVoiceSound());
    SetInputEnabled(true);
    // Also answers false when the balloon was never spawned or has been destroyed, so the wait
    // below cannot hang on a missing balloon.
    auto tutorialBalloonActive = [this, balloon] {
        return balloon && BalloonGestor && BalloonGestor->Tutorial_IsBalloonActive(balloon.get());
    };
    co_await engine::WaitWhile(tutorialBalloonActive);

    if (_tutorialHand) _tutorialHand->Hide();
    // Movement was halted for the demonstration and has to run again for the balloons that follow.
    if (BalloonGestor) BalloonGestor->StartBalloonsMovement();
    co_await engine::WaitForSeconds(kTutorialEndSeconds);
    IsInTutorialRoutine = false;
}

// Clears the sky, brings the plane back, shows the objective again and repeats the demonstration.
// It runs beside GameloopRoutine, so IsInTutorialRoutine is raised before the first wait to keep
// the loop from ending the round underneath it.
engine::Routine Airplane_Manager::RemindObjectiveAndTutorial() {
    IsInTutorialRoutine = true;
    ShowChangeCategoryButton(false);
    if (BalloonGestor) {
        BalloonGestor->StopBalloonsMovement();
        StopSpawning();
        BalloonGestor->FadeAndDespawnAllActiveBalloons();
    }
    // A wrong balloon's description is finished first.
    co_await engine::WaitWhile([this] { return Locutions && Locutions->PlayingBalloonHasAVoiceSound; });

    SetInputEnabled(false);
    if (_airplane) {
        // With the collider off, the plane hits nothing while it glides back; it is switched on
        // again before the demonstration, which needs a catch.
        _airplane->SetColliderEnabled(false);
        if (_tutorialAirplaneTween) _tutorialAirplaneTween->Kill();
        _tutorialAirplaneTween =
            engine::DOMove(_airplane->transform(), _initialAirplanePosition, kTutorialReturnSeconds);
    }
    if (_objectiveFrame) {
        engine::SequencePtr again = _objectiveFrame->AnimateObjective(CurrentNameKey(), false);
        co_await engine::WaitForSeconds(again ? again->Duration(true) : 0);
    }

    if (_airplane) _airplane->SetColliderEnabled(true);
    SetInputEnabled(true);
    co_await TutorialRoutine();
    // The loop is still waiting for the round's end and will not restart the spawning itself.
    if (BalloonGestor) BalloonGestor->StartSpawningBalloons();
}

void Airplane_Manager::AddCorrectInput() {
    OnCorrectInput(false);
    if (_objectiveFrame) _objectiveFrame->AddPoints(1);
    if (_airplane) _airplane->DoCorrectFeedbackAnimation();
}

void Airplane_Manager::AddIncorrectInput() {
    if (_objectiveFrame) _objectiveFrame->AddPoints(-1);
    // The spoken reaction is played here only when OnIncorrectInput returns false.
    if (!OnIncorrectInput(false)) PlayIncorrectVoiceSound();
}

// Empty when the category does not display names, and for text categories in any case, as their
// objective is already the text itself.
std::string Airplane_Manager::CurrentNameKey() const {
    if (!_currentCategory || !_currentCategory->DisplayNameText) return "";
    if (_currentCategory->Type == Airplane_ObjectiveType::Color && _currentObjectiveColor)
        return _currentObjectiveColor->LocalizationKey;
    if (_currentCategory->Type == Airplane_ObjectiveType::Sprite && _currentObjectiveSprite)
        return _currentObjectiveSprite->LocalizationKey;
    return "";
}

// Each round draws its objective from the category (a colour from the game's colours), never the one
// of the previous round of that kind, even across a change to another category of the same kind.
void Airplane_Manager::ChooseCurrentObjective() {
    TW_CHECK(_currentCategory, "[Airplane_Manager.ChooseCurrentObjective] no category is chosen");
    switch (_currentCategory->Type) {
        case Airplane_ObjectiveType::String: {
            // _lastObjectiveString is not cleared when the category changes, which is what carries
            // the no-repeat rule over. A category with a single text still repeats it.
            const std::string* draw = DrawOtherThan(_currentCategory->Strings, _lastObjectiveString);
            TW_CHECK(draw, "[Airplane_Manager.ChooseCurrentObjective] the category '" +
                               _currentCategory->Name + "' has no texts");
            _currentObjectiveString = _lastObjectiveString = *draw;
            break;
        }
        case Airplane_ObjectiveType::Color: {
            // Compares pointers, not colour values: two entries of the same colour count as
            // different here.
            const Airplane_ColorPtr* draw = DrawOtherThan(_colors, _lastObjectiveColor);
            TW_CHECK(draw && *draw, "[Airplane_Manager.ChooseCurrentObjective] the game has no colours");
            _currentObjectiveColor = _lastObjectiveColor = *draw;
            break;
        }
        case Airplane_ObjectiveType::Sprite: {
            const Airplane_ObjectiveSpritePtr* draw =
                DrawOtherThan(_currentCategory->Sprites, _lastObjectiveSprite);
            TW_CHECK(draw && *draw, "[Airplane_Manager.ChooseCurrentObjective] the category '" +
                                        _currentCategory->Name + "' has no pictures");
            _currentObjectiveSprite = _lastObjectiveSprite = *draw;
            // The tint is drawn freely and may repeat from round to round. With no colours to draw
            // from, the earlier tint stays.
            if (_currentCategory->RandomizedSpriteColor)
                if (const Airplane_ColorPtr* color = DrawAny(_colors)) _currentObjectiveSpriteColor = *color;
            break;
        }
    }
}

// A uniform draw among the texts that differ from the objective: with "a", "b", "c" and objective
// "b", it gives "a" or "c" with equal odds.
std::string Airplane_Manager::GetIncorrectString() const {
    if (!_currentCategory) return "";
    const std::string* draw = DrawAllowed(
        _currentCategory->Strings, [this](const std::string& s) { return s != _currentObjectiveString; });
    TW_CHECK_WARN(draw,
                  "[Airplane_Manager.GetIncorrectString] the category '" + _currentCategory->Name +
                      "' has no second text: a wrong balloon shows the objective",
                  _currentObjectiveString);
    return *draw;
}

// Falls back to the empty sprite, so the result can be dereferenced even before an objective has
// been chosen.
Airplane_ObjectiveSpritePtr Airplane_Manager::GetCorrectSprite() const {
    return _currentObjectiveSprite ? _currentObjectiveSprite : NoSprite();
}

Airplane_ObjectiveSpritePtr Airplane_Manager::GetIncorrectSprite() const {
    if (!_currentCategory) return NoSprite();
    const Airplane_ObjectiveSpritePtr* draw = DrawAllowed(
        _currentCategory->Sprites,
        [this](const Airplane_ObjectiveSpritePtr& s) { return s && s != _currentObjectiveSprite; });
    TW_CHECK_WARN(draw,
                  "[Airplane_Manager.GetIncorrectSprite] the category '" + _currentCategory->Name +
                      "' has no second picture: a wrong balloon shows the objective",
                  GetCorrectSprite());
    return *draw;
}

const Airplane_Color& Airplane_Manager::GetCorrectSpriteColor() const {
    return _currentObjectiveSpriteColor ? *_currentObjectiveSpriteColor : NoColor();
}

const Airplane_Color& Airplane_Manager::GetCorrectColor() const {
    return _currentObjectiveColor ? *_currentObjectiveColor : NoColor();
}

// Excludes by colour value, so a second entry with the objective's colour is not offered as a
// wrong one. Before a colour objective exists, the excluded value is white.
const Airplane_Color& Airplane_Manager::GetIncorrectColor() const {
    return GetRandomColor(GetCorrectColor().Color);
}

const Airplane_Color& Airplane_Manager::GetRandomColor() const {
    const Airplane_ColorPtr* draw =
        DrawAllowed(_colors, [](const Airplane_ColorPtr& c) { return c != nullptr; });
    TW_CHECK(draw, "[Airplane_Manager.GetRandomColor] the game has no colours", NoColor());
    return **draw;
}

const Airplane_Color& Airplane_Manager::GetRandomColor(engine::Color forbiddenColor) const {
    const Airplane_ColorPtr* draw = DrawAllowed(_colors, [&](const Airplane_ColorPtr& c) {
        return c && !Airplane_Color::Same(c->Color, forbiddenColor);
    });
    // When every usable entry matches the forbidden colour, the fallback draws from all of them
    // and can return that very colour.
    TW_CHECK_WARN(draw, "[Airplane_Manager.GetRandomColor] the game has no second colour to draw",
                  GetRandomColor());
    return **draw;
}

// Repeats the filters of the GetIncorrect draws, so true means they have a real alternative to
// choose from. A change to one of those filters has to be made here as well.
bool Airplane_Manager::HasIncorrectObjective() const {
    if (!_currentCategory) return false;
    switch (_currentCategory->Type) {
        case Airplane_ObjectiveType::String:
            for (const std::string& s : _currentCategory->Strings)
                if (s != _currentObjectiveString) return true;
            return false;
        case Airplane_ObjectiveType::Sprite:
            for (const auto& s : _currentCategory->Sprites)
                if (s && s != _currentObjectiveSprite) return true;
            return false;
        case Airplane_ObjectiveType::Color:
            for (const auto& c : _colors)
                if (c && !Airplane_Color::Same(c->Color, GetCorrectColor().Color)) return true;
            return false;
    }
    return false;
}

// Hands the objective to the frame in the form its type needs and waits out the animation. With no
// frame or no category it returns at once and the round goes on.
engine::Routine Airplane_Manager::AnimateAndInitializeObjectiveFrame() {
    if (!_objectiveFrame || !_currentCategory) co_return;
    engine::SequencePtr shown;
    const Airplane_ObjectiveCategory& category = *_currentCategory;
    switch (category.Type) {
        case Airplane_ObjectiveType::Sprite: {
            Airplane_ObjectiveSpritePtr sprite = GetCorrectSprite();
            // White leaves the picture in its own colours, since tinting multiplies by it.
            engine::Color color =
                category.RandomizedSpriteColor ? GetCorrectSpriteColor().Color : engine::Color::White();
            shown = _objectiveFrame->AnimateAndInitializeObjective(
                sprite->Sprite, color, category.DisplayNameText ? sprite->LocalizationKey : "");
            break;
        }
        case Airplane_ObjectiveType::Color: {
            const Airplane_Color& color = GetCorrectColor();
            shown = _objectiveFrame->AnimateAndInitializeObjective(
                color.Color, category.DisplayNameText ? color.LocalizationKey : "");
            break;
        }
        case Airplane_ObjectiveType::String:
            shown = _objectiveFrame->AnimateAndInitializeObjective(_currentObjectiveString);
            break;
    }
    co_await engine::WaitForSeconds(shown ? shown->Duration(true) : 0);
}

void Airplane_Manager::PlayCurrentObjectiveSound() {
    if (!_currentCategory) return;
    switch (_currentCategory->Type) {
        case Airplane_ObjectiveType::Color:
            PlayVoiceSound(GetCorrectColor().LocalizationKey, true);
            break;
        case Airplane_ObjectiveType::String:
            PlayVoiceSound(_currentObjectiveString, true);
            break;
        case Airplane_ObjectiveType::Sprite: {
            // The reference outlives the temporary pointer because the sprite is also held by
            // _currentObjectiveSprite or by the static empty one.
            const std::string& key = GetCorrectSprite()->LocalizationKey;
            // Fetched only for its length, which times the colour line after the picture's name: a
            // 1.2 second clip and a 0.3 second pause give a delay of 1.5. Without a clip, only the
            // pause counts.
            auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
            PlayVoiceSound(key, true);
            if (!_currentCategory->RandomizedSpriteColor) break;
            // The colour as it is when the line comes due; the call dies with the manager.
            Invoke(kSayColorInvokeName, (clip ? clip->length() : 0) + _timeToSayColorWhenNeeded,
                   [this] { PlayVoiceSound(GetCorrectSpriteColor().LocalizationKey, false); });
            break;
        }
    }
}

}  // namespace Tumblewick::Games::Airplane
