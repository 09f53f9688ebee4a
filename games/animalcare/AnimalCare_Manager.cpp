// The animal-care rounds: an animal's entrance, the phases and their tools, the tool hints.
#include "games/animalcare/AnimalCare_Manager.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Tumblewick::Games::AnimalCare {

namespace {
// The longest the encouragement waits for its line: a line that never reports its end (a missing or
// broken clip) must not hold the hint.
constexpr float kMaxVoiceWait = 10;

// No tween counts as zero seconds, so callers can wait on the result of an animation that did not
// start.
float DurationOf(const engine::TweenPtr& tween) {
    return tween ? tween->Duration(true) : 0;
}
}  // namespace

// Saves the names before any animal is put in play, since NameInPlay overwrites them. Each entry
// gets a pair, a missing one a blank pair, so that both lists share their indices. All animals
// start inactive until SetUpRound brings one in.
void AnimalCare_Manager::Awake() {
    TumblewickBaseGame::Awake();
    _currentAnimalIdx = 0;
    _ownNames.clear();
    for (const auto& animal : _possibleAnimals) {
        AnimalCare_AnimalPart* head = nullptr;
        if (animal)
            for (const auto& part : animal->_animalParts)
                if (part && part->IsHead && !head) head = part.get();
        _ownNames.emplace_back(animal ? animal->gameObject()->name() : "",
                               head ? head->gameObject()->name() : "");
        if (animal) animal->gameObject()->SetActive(false);
    }
}

void AnimalCare_Manager::NameInPlay(AnimalCare_Animal* animal, bool inPlay) {
    for (std::size_t i = 0; i < _possibleAnimals.size() && i < _ownNames.size(); ++i) {
        // The test for null matters: a missing entry would equal a null animal and be dereferenced
        // below.
        if (_possibleAnimals[i].get() != animal || !animal) continue;
        animal->gameObject()->setName(inPlay ? kAnimalInPlayName : _ownNames[i].first);
        if (AnimalCare_AnimalPart* head = animal->Head())
            head->gameObject()->setName(inPlay ? kHeadInPlayName : _ownNames[i].second);
    }
}

void AnimalCare_Manager::StartGame() {
    StartCoroutine(GameLoop());
}

// Runs one round after another without end. The phases run in coroutines of their own, and the
// loop learns that they are over only through _isRoundCompleted.
engine::Routine AnimalCare_Manager::GameLoop() {
    // SetUpRound relies on this check: an empty list would make it divide by zero, and a list of
    // missing entries would keep its search running forever.
    if (std::none_of(_possibleAnimals.begin(), _possibleAnimals.end(),
                     [](const auto& a) { return bool(a); })) {
        engine::Log::Error(
            "ERROR: [AnimalCare_Manager.GameLoop] no animal to care for: set _possibleAnimals");
        co_return;
    }
    while (true) {
        PlayVoiceSound(_startVoiceKeys, false);
        co_await SetUpRound();
        StartCoroutine(PhaseAdvance());
        SetInputEnabled(true);
        co_await engine::WaitUntil([this] { return _isRoundCompleted; });
        SetInputEnabled(false);
        if (_animal) _animal->StopPlayingIdleAudios();
        co_await EndRound();
    }
}

engine::Routine AnimalCare_Manager::SetUpRound() {
    // Must be cleared before GameLoop waits on it, or the new round would end at once with the
    // last one's flag.
    _isRoundCompleted = false;
    auto count = static_cast<int>(_possibleAnimals.size());
    // A missing entry is passed over, so the list still goes round.
    while (!_possibleAnimals[static_cast<std::size_t>(_currentAnimalIdx % count)])
        _currentAnimalIdx = (_currentAnimalIdx + 1) % count;
    engine::Handle<AnimalCare_Animal> next =
        _possibleAnimals[static_cast<std::size_t>(_currentAnimalIdx % count)];
    // Moves on for the next round already: three animals come in the order 0, 1, 2, 0.
    _currentAnimalIdx = (_currentAnimalIdx + 1) % count;
    // With a single animal the animal in play is also the one leaving: it walks out first and comes
    // back in, instead of being sent away (deactivated) as it arrives.
    if (next == _lastAnimal) {
        float exit = DurationOf(next->DoExitAnimation());
        co_await engine::WaitForSeconds(exit + kEntranceMargin);
        // With no last animal the exit branch below is skipped; its callback would deactivate the
        // very animal that is entering.
        _lastAnimal = nullptr;
    }
    // Comes before the new animal's Initialize, because it takes back every object still out and
    // would include those placed by then.
    if (CleanableObjectsGestor) CleanableObjectsGestor->Initialize();
    // The leaving animal gets its own name back before the arriving one takes the in-play name, so
    // the two do not share it while both are on stage.
    NameInPlay(_lastAnimal.get(), false);
    _animal = next;
    _animal->InstantlyToRight();
    _animal->gameObject()->SetActive(true);
    NameInPlay(_animal.get(), true);
    _animal->Initialize();
    // PhaseAdvance adds one before it does anything, so the round begins with the phase after
    // None.
    _phase = AnimalCare_Phase::None;
    float wait = 0;
    if (_lastAnimal) {
        engine::TweenPtr exit = _lastAnimal->DoExitAnimation();
        // The callback keeps this copy, because _lastAnimal is pointed at the arriving animal at
        // the end of this routine.
        engine::Handle<AnimalCare_Animal> last = _lastAnimal;
        if (exit)
            exit->OnComplete([last] {
                if (last) last->gameObject()->SetActive(false);
            });
        wait = DurationOf(exit);
    }
    // Both animals walk at the same time, so the longer walk counts: an exit of 2 seconds and an
    // entrance of 1.5 give 2 plus the margin.
    wait = std::max(wait, DurationOf(_animal->DoEnterAnimation()));
    co_await engine::WaitForSeconds(wait + kEntranceMargin);
    _lastAnimal = _animal;
}

// Returns at once; the change of phase runs as a coroutine on the manager, so a tool's own routine
// can call this as its last step.
void AnimalCare_Manager::AdvancePhase() {
    StartCoroutine(PhaseAdvance());
}

engine::Routine AnimalCare_Manager::PhaseAdvance() {
    // After the last phase further calls do nothing until SetUpRound sets the phase back to None.
    if (_phase >= AnimalCare_Phase::Count) co_return;
    _phase = static_cast<AnimalCare_Phase>(static_cast<int>(_phase) + 1);
    SetInputEnabled(false);
    if (_phase == AnimalCare_Phase::Count) {
        engine::SequencePtr hide = _activeTool ? _activeTool->Disable() : nullptr;
        co_await engine::WaitForSeconds(DurationOf(hide));
        // Set only after the last tool has had time to leave; this is what lets GameLoop go on to
        // the end of the round.
        _isRoundCompleted = true;
        co_return;
    }
    co_await ToolActivation();
    RegisterInteraction();
}

// The old tool leaves completely before the new one is chosen and shown, so the two slides do not
// overlap.
engine::Routine AnimalCare_Manager::ToolActivation() {
    if (_activeTool) {
        engine::SequencePtr hide = _activeTool->Disable();
        co_await engine::WaitForSeconds(DurationOf(hide));
    }
    // The phase's value is the index into _tools, so the list has to follow the order of the enum.
    auto index = static_cast<std::size_t>(_phase);
    _activeTool = index < _tools.size() ? _tools[index] : nullptr;
    // Kept locally to notice after each wait whether another phase has replaced the active tool.
    engine::Handle<AnimalCare_Tool> tool = _activeTool;
    if (!tool) {
        engine::Log::Error("ERROR: [AnimalCare_Manager.ToolActivation] no tool for phase " +
                           std::to_string(index));
        co_return;
    }
    engine::SequencePtr show = tool->Enable();
    // The show begins with the next tween update; the child may take the tool from then on.
    co_await engine::NextFrame();
    // An activation overtaken by the next phase (its job done at once) leaves the input to that one.
    if (_activeTool != tool) co_return;
    SetInputEnabled(true);
    co_await engine::WaitForSeconds(DurationOf(show));
    // A reminder during the slide has already started this tool's hint, with its encouragement.
    bool hinting = IsInTutorialRoutine && _tutorialTool == tool;
    // Everything is tested after the slide, because the tool may have been used, finished or
    // replaced while it was coming in.
    if (_inFirstTutorial && _activeTool == tool && !tool->HasCompletedObjective() && !hinting)
        StartToolTutorial(false);
}

// Keeps a single hint running. A stopped routine never reaches its own Hide calls, so the hand is
// hidden here. The tool is noted so that ToolActivation can tell whether a running hint belongs to
// it.
void AnimalCare_Manager::StartToolTutorial(bool playYouCanDoItSound) {
    if (_tutorialRoutine) StopCoroutine(_tutorialRoutine);
    if (_tutorialHand) _tutorialHand->Hide();
    _tutorialTool = _activeTool;
    _tutorialRoutine = StartCoroutine(ToolTutorial(playYouCanDoItSound));
}

// Alternates between two hints until the objective is complete: take the tool, then use it.
// Letting go too early leads back to the first. The tool is fixed at the start, so a later phase
// does not change what this routine watches.
engine::Routine AnimalCare_Manager::ToolTutorial(bool playYouCanDoItSound) {
    engine::Handle<AnimalCare_Tool> tool = _activeTool;
    if (!tool) co_return;
    IsInTutorialRoutine = true;
    auto held = [tool] { return tool && tool->Grabbed(); };
    // A tool that no longer exists counts as done, which ends the loop before it is dereferenced.
    auto done = [tool] { return !tool || tool->HasCompletedObjective(); };
    // A tool already in hand needs no hint, so nothing is said or shown until it is let go.
    co_await engine::WaitWhile(held);
    if (playYouCanDoItSound) {
        SetInputEnabled(false);
        PlayVoiceSound(_youCanDoItKeys, false);
        float until = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile(
            [this, until] { return IsPlayingVoiceSound() && engine::Time::time() < until; });
        SetInputEnabled(true);
    }
    float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
    while (!done()) {
        tool->Tutorial_PlayGrabVoiceAudio();
        if (_tutorialHand)
            _tutorialHand->Show(tool->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
        auto takenOrDone = [held, done] { return held() || done(); };
        // Also ends when the objective completes without a grab being seen, so the routine cannot
        // hang here.
        co_await engine::WaitUntil(takenOrDone);
        if (_tutorialHand) _tutorialHand->Hide();
        co_await engine::WaitForSeconds(fade);
        // The objective may have been completed during the fade; the usage hint would then come
        // too late.
        if (done()) break;
        tool->Tutorial_PlayUseVoiceAudio();
        if (_tutorialHand && _animal) {
            AnimalCare_AnimalPart* head = _animal->Head();
            // Treating means bringing the tool to the head, so the hand moves from one to the
            // other. The other phases, or an animal without a head, get a sweeping movement over
            // the body.
            if (_phase == AnimalCare_Phase::Treat && head)
                _tutorialHand->MoveToTargetLoop(tool->gameObject(), head->gameObject(), false, 1.0f,
                                                engine::Ease::Linear, 0);
            else
                _tutorialHand->AlternateHorizontalAndVerticalMovement(_animal->transform()->position(), 2.0f,
                                                                      true);
        }
        auto usingIt = [held, done] { return held() && !done(); };
        // Ends on release or completion. After a mere release the loop starts again with the grab
        // hint.
        co_await engine::WaitWhile(usingIt);
        if (_tutorialHand) _tutorialHand->Hide();
        if (!done()) co_await engine::WaitForSeconds(fade);
    }
    IsInTutorialRoutine = false;
}

void AnimalCare_Manager::RemindTutorial() {
    // Before the first tool has come there is nothing to show yet; the entrance is shorter than the
    // idle time.
    if (!_activeTool || _isRoundCompleted) return;
    // While this is set, ToolActivation also starts a hint for the tools that follow, without the
    // encouragement played here.
    _inFirstTutorial = true;
    StartToolTutorial(true);
}

// Only shows the success; moving on is a separate call to AdvancePhase. After brushing the animal
// also changes to its clean look.
void AnimalCare_Manager::CompleteObjective() {
    if (!_animal) return;
    _animal->PlayCelebrateAnimation();
    if (_phase == AnimalCare_Phase::Brush) _animal->SetCleanVisuals();
}

void AnimalCare_Manager::PlayAnimalEatAnimation() {
    if (_animal) _animal->PlayEatAnimation();
}

void AnimalCare_Manager::PlayAnimalIdleAnimation() {
    if (_animal) _animal->PlayIdleAnimation();
}

}  // namespace Tumblewick::Games::AnimalCare
