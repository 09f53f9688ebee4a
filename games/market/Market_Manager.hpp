// The market game: rounds of a stand of baskets, an order ticket and a shopping bag; the child drags
// the goods the ticket asks for into the bag. A spoken guide tells which good and how many are still
// missing, and on first play (or after a reminder) the hand shows the basket and the way to the bag.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "games/market/Market_Fruit.hpp"
#include "games/market/Market_GrabbedFruit.hpp"
#include "games/market/Market_MarketStand.hpp"
#include "games/market/Market_ShoppingBag.hpp"
#include "games/market/Market_TicketOrder.hpp"
#include "shell/fx/TweenAnimations.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::Market {

class Market_Manager : public TumblewickBaseGame {
  public:
    // Scene-set.
    engine::Handle<Market_ShoppingBag> _shoppingBag;
    engine::Handle<Market_GrabbedFruit> _grabbedFruit;
    engine::Handle<Market_TicketOrder> _ticketOrder;
    std::vector<Market_Fruit> _fruits;  // one per type, in type order
    engine::Handle<Market_MarketStand> _marketStand;
    engine::Handle<TweenAnimations> _bagTweenAnimations;
    engine::Handle<TweenAnimations> _ticketTweenAnimations;
    float FruitSizeMultiplierWorld = 0.6f;
    float FruitSizeMultiplierUI = 0.4f;
    float _maxFruitSizeMulitplierWorld = 0.6f;
    float _maxFruitSizeMulitplierUI = 0.4f;
    engine::Vec2 _originalAspectRatio{16, 9};
    std::string _addFruitToBagAudio;
    std::string _completedOrderAudio;
    std::string _returnFruitFromBagAudio;
    std::string _startVoiceKey;
    std::string _weWantVoiceKey;
    std::vector<std::string> _youCanDoItVoiceKeys;
    float _timeToPlayYouCanDoItVoiceSound = 40;

    bool GrabbingFruit = false;
    const Market_Fruit* TutorialFruitToGet = nullptr;

    bool IsRoundCompleted() const { return _isRoundCompleted; }
    bool PointerOnBag() const { return _pointerOnBag; }
    int RoundsPlayed() const { return _roundsPlayed; }
    // The guide shows the hand this round.
    bool GuideWithHand() const { return _guideWithHand; }
    int GuidesRunning() const { return _guidesRunning; }

    // The voice keys of the wanted-good announcement for `count` goods still missing.
    std::vector<std::string> WeWantVoiceKeys(const Market_Fruit& fruit, int count) const;
    // The voice keys said when a line of `total` goods is complete.
    static std::vector<std::string> CompletedLineVoiceKeys(const Market_Fruit& fruit, int total);

    void StartGame() override;
    void RemindTutorial() override;

    void GrabFruit(const Market_Fruit* fruit, Market_FruitBasket* basket);
    void DropFruit();
    void SetPointerOnBag(bool onBag) { _pointerOnBag = onBag; }
    void SetRoundCompleted(bool completed) { _isRoundCompleted = completed; }

    void Awake() override;

  private:
    engine::Routine GameloopRoutine();
    void InitializeRound();
    engine::Routine StartAnimations();
    engine::Routine EndAnimations();
    engine::Routine GuideRoutine(bool tutorial);
    engine::Routine PlayWeWantFruitSound(const Market_Fruit* fruit, int fruitsLeftToComplete);
    engine::Routine PlayCompletedTicketElementVoiceSoundRoutine(const Market_Fruit* fruit, int total);
    engine::Routine PlayYouCanDoItVoiceSoundRoutine();
    engine::Routine SayInTurn(std::vector<std::string> keys, bool crucial, std::function<bool()> stillWanted);
    void StartGuide(bool tutorial);
    void StopGuide();
    void StopCompletedLineVoice();
    void Stop(engine::Coroutine& routine);

    bool _pointerOnBag = false;
    bool _isRoundCompleted = false;
    bool _guideWithHand = false;
    bool _playing = false;
    bool _sayingCompletedLine = false;
    float _timeStartedRoundOrPlayedYouCanDoItSound = 0;
    int _currentfruitsLeftToComplete = -1;
    int _roundsPlayed = 0;
    int _guidesRunning = 0;
    engine::Coroutine _youCanDoItSoundRoutine;
    engine::Coroutine _playCompletedTicketElementVoiceSoundRoutine;
    engine::Coroutine _guideRoutine;
    engine::Coroutine _announcementRoutine;
};

}  // namespace Tumblewick::Games::Market
