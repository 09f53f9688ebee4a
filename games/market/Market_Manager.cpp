// The market game: its rounds, its spoken guide and hand, the drops into the bag and the encouragement.
#include "games/market/Market_Manager.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Market {

namespace {

// The longest a round end waits for the last words: a line that never reports its end (a missing or
// broken clip) must not keep the round from ending.
constexpr float kMaxVoiceWait = 10;

// Without an audio manager or with an empty clip name nothing is played, so callers pass the
// scene-set names unchecked.
void PlayClip(const std::string& clip) {
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !clip.empty())
        audio->PlaySound(clip, 1.0f);
}

}  // namespace

void Market_Manager::Awake() {
    TumblewickBaseGame::Awake();
    // Goods keep their size on screens narrower than the reference and shrink on wider ones.
    float height = static_cast<float>(std::max(1, engine::Screen::height()));
    // A reference height of zero falls back to a square shape instead of dividing by zero.
    float reference = _originalAspectRatio.y > 0 ? _originalAspectRatio.x / _originalAspectRatio.y : 1;
    float r = (static_cast<float>(engine::Screen::width()) / height) / reference;
    // With 16:9 as reference, 1440x720 gives r = 2 / 1.778 = 1.125 and a world size of 0.6 / 1.125
    // = 0.533. On 960x720 r is 0.75, and 0.6 / 0.75 = 0.8 is capped at 0.6. A zero width skips the
    // division.
    if (r > 0) {
        FruitSizeMultiplierWorld = std::min(_maxFruitSizeMulitplierWorld, FruitSizeMultiplierWorld / r);
        FruitSizeMultiplierUI = std::min(_maxFruitSizeMulitplierUI, FruitSizeMultiplierUI / r);
    }
}

std::vector<std::string> Market_Manager::WeWantVoiceKeys(const Market_Fruit& fruit, int count) const {
    std::vector<std::string> keys = {_weWantVoiceKey};
    // The number is left out for a single uncountable good alone: one bunch gives no "1", two give
    // "2" and the plural.
    if (count > 1 || fruit.IsCountable) keys.push_back(std::to_string(count));
    keys.push_back(count > 1 ? fruit.PluralVoiceKey : fruit.VoiceKey);
    return keys;
}

std::vector<std::string> Market_Manager::CompletedLineVoiceKeys(const Market_Fruit& fruit, int total) {
    std::vector<std::string> keys;
    if (fruit.IsCountable || total > 1) keys.push_back(std::to_string(total));
    keys.push_back(total < 2 ? fruit.VoiceKey : fruit.PluralVoiceKey);
    return keys;
}

void Market_Manager::StartGame() {
    StartCoroutine(GameloopRoutine());
}

void Market_Manager::InitializeRound() {
    _pointerOnBag = false;
    _isRoundCompleted = false;
    _timeStartedRoundOrPlayedYouCanDoItSound = engine::Time::time();
    // The stand comes first, because the ticket is drawn up from the goods the stand has put in
    // use.
    if (_marketStand) _marketStand->Initialize(_fruits);
    if (_ticketOrder && _marketStand) _ticketOrder->Initialize(_marketStand->FruitsInUse, _inFirstTutorial);
    if (_shoppingBag) _shoppingBag->Initialize();
}

engine::Routine Market_Manager::GameloopRoutine() {
    PlayVoiceSound(_startVoiceKey, false);
    while (_marketStand && _ticketOrder && _shoppingBag) {
        // Set before the lay-out is awaited: a reminder arriving meanwhile turns it to true, and
        // StartGuide below must still see that.
        _guideWithHand = _inFirstTutorial;
        InitializeRound();
        co_await StartAnimations();
        _youCanDoItSoundRoutine = StartCoroutine(PlayYouCanDoItVoiceSoundRoutine());
        SetInputEnabled(true);
        _playing = true;
        // A reminder during the lay-out has already asked for the hand: one guide, started here.
        StartGuide(_guideWithHand);
        co_await engine::WaitUntil([this] { return _isRoundCompleted; });
        _playing = false;
        SetInputEnabled(false);
        Stop(_youCanDoItSoundRoutine);
        // The flag covers the silent gaps between the words of a completed line, where
        // IsPlayingVoiceSound alone would let the round end too early.
        float waitEnd = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile([this, waitEnd] {
            return (IsPlayingVoiceSound() || _sayingCompletedLine) && engine::Time::time() < waitEnd;
        });
        StopGuide();
        StopCompletedLineVoice();
        // Not awaited, so the goods, ticket and bag leave while EndRound runs.
        StartCoroutine(EndAnimations());
        co_await EndRound();
        ++_roundsPlayed;
    }
}

engine::Routine Market_Manager::StartAnimations() {
    engine::SequencePtr stand = _marketStand->ShowFruits();
    // No sequence counts as zero seconds; the ticket and the bag come in after the goods.
    co_await engine::WaitForSeconds(stand ? stand->Duration(true) : 0);
    float longest = 0;
    // Ticket and bag start together, so the wait is the longer of the two and not their sum.
    for (TweenAnimations* animations : {_ticketTweenAnimations.get(), _bagTweenAnimations.get()})
        if (animations)
            if (engine::SequencePtr show = animations->DoShowAnimation(false))
                longest = std::max(longest, show->Duration(true));
    co_await engine::WaitForSeconds(longest);
    // Left until the lay-out is over, so that the swelling does not meet the show animations.
    _marketStand->StartCorrectFruitsScaleAnimations(_ticketOrder->FruitsInTicket);
}

engine::Routine Market_Manager::EndAnimations() {
    float longest = 0;
    if (_marketStand)
        if (engine::SequencePtr hide = _marketStand->HideFruits()) longest = hide->Duration(true);
    for (TweenAnimations* animations : {_ticketTweenAnimations.get(), _bagTweenAnimations.get()})
        if (animations)
            if (engine::SequencePtr hide = animations->DoHideAnimation(false))
                longest = std::max(longest, hide->Duration(true));
    co_await engine::WaitForSeconds(longest);
}

void Market_Manager::GrabFruit(const Market_Fruit* fruit, Market_FruitBasket* basket) {
    if (!fruit || !basket) return;
    GrabbingFruit = true;
    if (_grabbedFruit) _grabbedFruit->Grab(fruit, basket);
    // Takes the good out at the press; DropFruit puts it back unless the ticket accepts it, which
    // keeps the basket's count right.
    basket->RemoveFruit();
    PlayVoiceSound(fruit->VoiceKey, false);
    if (_shoppingBag) _shoppingBag->StartScaleAnimation();
}

void Market_Manager::DropFruit() {
    GrabbingFruit = false;
    if (!_grabbedFruit) return;
    // GrabbingFruit is already false here, which lets the waiting guide go on at its next check.
    const Market_Fruit* fruit = _grabbedFruit->Fruit();
    Market_FruitBasket* basket = _grabbedFruit->FruitBasket();
    _grabbedFruit->Drop();
    // Both must hold at the release: the finger is over the bag and the ticket still wants this
    // good. Any other drop goes to the return branch.
    if (_pointerOnBag && fruit && _ticketOrder && _ticketOrder->WantsFruit(fruit)) {
        // Cuts off the words for an earlier line, so they do not run into this good's sounds.
        StopCompletedLineVoice();
        if (_shoppingBag) _shoppingBag->AddFruit(*fruit);
        Market_TicketElement* line = _ticketOrder->AddFruit(fruit);
        // A null line counts as not complete, and the ordinary bag sound is played.
        bool complete = line && line->IsCompleted();
        PlayClip(complete ? _completedOrderAudio : _addFruitToBagAudio);
        if (complete) {
            if (basket) basket->StopFruitsScaleAnimation();
            _playCompletedTicketElementVoiceSoundRoutine = StartCoroutine(
                PlayCompletedTicketElementVoiceSoundRoutine(fruit, line->TotalFruitQuantity()));
        }
        // False for the good that completes a line: the routine started above calls
        // PlayCorrectVoiceSound itself once the count has been said.
        OnCorrectInput(!complete);
    } else {
        if (basket) basket->AddFruit();
        PlayClip(_returnFruitFromBagAudio);
        OnIncorrectInput(true);
    }
    if (_shoppingBag) _shoppingBag->StopScaleAnimation();
}

void Market_Manager::RemindTutorial() {
    _guideWithHand = true;
    // Before the round is under way the guide has not started: the loop starts it with the hand.
    if (_playing) StartGuide(true);
}

void Market_Manager::StartGuide(bool tutorial) {
    // Stopping first is what keeps a reminder from leaving two guides running.
    StopGuide();
    _guideRoutine = StartCoroutine(GuideRoutine(tutorial));
}

void Market_Manager::StopGuide() {
    Stop(_guideRoutine);
    // The announcement is a coroutine with its own handle, so it is stopped apart from the guide
    // that started it.
    Stop(_announcementRoutine);
    if (_tutorialHand) _tutorialHand->Hide();
    // A stopped guide never reaches its own last line, so the flag is reset here as well.
    IsInTutorialRoutine = false;
}

void Market_Manager::Stop(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    // An emptied handle makes a second Stop do nothing.
    routine = {};
}

// One turn of the loop serves one good: announce it, show the basket, wait for a grab, show the
// way to the bag, wait for the drop, then let the voice finish. The open line is looked up anew
// each turn, so a wrong drop asks for the same good again.
engine::Routine Market_Manager::GuideRoutine(bool tutorial) {
    // Counts the guides alive: the frame goes when the guide ends or is stopped.
    struct Alive {
        int& count;
        explicit Alive(int& c) : count(c) { ++count; }
        ~Alive() { --count; }
    } alive(_guidesRunning);
    IsInTutorialRoutine = tutorial;
    while (!_isRoundCompleted) {
        Market_TicketElement* line = _ticketOrder->Tutorial_GetFirstNonCompletedTicketElement();
        if (!line) break;
        TutorialFruitToGet = line->Fruit();
        Market_FruitBasket* basket = _marketStand->Tutorial_GetFruitBasketWithFruit(TutorialFruitToGet);
        // The last turn's announcement may still be waiting to speak; only one may be in line.
        Stop(_announcementRoutine);
        _announcementRoutine =
            StartCoroutine(PlayWeWantFruitSound(TutorialFruitToGet, line->FruitsLeftToComplete()));
        if (tutorial && _tutorialHand && basket)
            _tutorialHand->Show(basket->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
        // The round's end also wakes the guide, which would otherwise wait for a grab that does
        // not come.
        co_await engine::WaitUntil([this] { return GrabbingFruit || _isRoundCompleted; });
        float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
        if (tutorial && _tutorialHand) {
            _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);
            // Looked at again because the good may have been let go during the fade.
            if (GrabbingFruit && _grabbedFruit && _shoppingBag && _shoppingBag->Center)
                _tutorialHand->MoveToTargetLoop(_grabbedFruit->gameObject(), _shoppingBag->Center.get(),
                                                false, 1.0f, engine::Ease::Linear, 0);
        }
        // Passes at once if the good was dropped during the fade.
        co_await engine::WaitWhile([this] { return GrabbingFruit; });
        if (tutorial && _tutorialHand) {
            _tutorialHand->Hide();
            co_await engine::WaitForSeconds(fade);
        }
        float waitEnd = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile(
            [this, waitEnd] { return IsPlayingVoiceSound() && engine::Time::time() < waitEnd; });
    }
    IsInTutorialRoutine = false;
}

// The keys are taken by value, so they live as long as the routine. An empty stillWanted means
// that nothing withdraws the words.
engine::Routine Market_Manager::SayInTurn(std::vector<std::string> keys, bool crucial,
                                          std::function<bool()> stillWanted) {
    for (const std::string& key : keys) {
        float waitEnd = engine::Time::time() + kMaxVoiceWait;
        co_await engine::WaitWhile(
            [this, waitEnd] { return IsPlayingVoiceSound() && engine::Time::time() < waitEnd; });
        // Asked after the wait and before each key, so outdated words stop at the next key; one
        // already sounding is not cut.
        if (stillWanted && !stillWanted()) co_return;
        PlayVoiceSound(key, crucial);
    }
}

engine::Routine Market_Manager::PlayWeWantFruitSound(const Market_Fruit* fruit, int fruitsLeftToComplete) {
    if (!fruit) co_return;
    _currentfruitsLeftToComplete = fruitsLeftToComplete;
    co_await SayInTurn(WeWantVoiceKeys(*fruit, fruitsLeftToComplete), true,
                       [this, fruit, fruitsLeftToComplete] {
                           // The good alone is not enough: after one of three apples is bagged the
                           // guide wants the same good, but "3" has become "2".
                           return !_isRoundCompleted && TutorialFruitToGet == fruit &&
                                  _currentfruitsLeftToComplete == fruitsLeftToComplete;
                       });
}

engine::Routine Market_Manager::PlayCompletedTicketElementVoiceSoundRoutine(const Market_Fruit* fruit,
                                                                            int total) {
    // Silences a running announcement.
    _currentfruitsLeftToComplete = -1;
    _sayingCompletedLine = true;
    co_await SayInTurn(CompletedLineVoiceKeys(*fruit, total), true, {});
    // SayInTurn returns when the last word starts, so its end is awaited here before the praise.
    float waitEnd = engine::Time::time() + kMaxVoiceWait;
    co_await engine::WaitWhile(
        [this, waitEnd] { return IsPlayingVoiceSound() && engine::Time::time() < waitEnd; });
    PlayCorrectVoiceSound();
    // Cleared after the praise has been asked for, so the round end sees either this flag or a
    // playing voice.
    _sayingCompletedLine = false;
}

void Market_Manager::StopCompletedLineVoice() {
    Stop(_playCompletedTicketElementVoiceSoundRoutine);
    // A stopped routine cannot clear the flag, and the round end would then wait out its full ten
    // seconds.
    _sayingCompletedLine = false;
}

// Has no end of its own; the game loop stops it when the round is completed.
engine::Routine Market_Manager::PlayYouCanDoItVoiceSoundRoutine() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Counted from InitializeRound, so the lay-out is part of the first wait of 40 seconds by
        // default.
        if (engine::Time::time() - _timeStartedRoundOrPlayedYouCanDoItSound <=
            _timeToPlayYouCanDoItVoiceSound)
            continue;
        _timeStartedRoundOrPlayedYouCanDoItSound = engine::Time::time();
        if (!_youCanDoItVoiceKeys.empty()) PlayVoiceSound(_youCanDoItVoiceKeys, false);
    }
}

}  // namespace Tumblewick::Games::Market
