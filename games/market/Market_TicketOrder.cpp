/*
 * Draws the order from the goods on the stand, routes each delivered good to its line and tells
 * the manager when the last line is full. Initialize must run first, because every lookup goes
 * through the FruitsInTicket list it builds. Goods are compared by address, so callers pass the
 * same pointers the stand uses.
 */
#include "games/market/Market_TicketOrder.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/market/Market_Manager.hpp"

namespace Tumblewick::Games::Market {

void Market_TicketOrder::Start() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (_aspectRatioFitter && rect && rect->rect().height > _fitAtHeight)
        _aspectRatioFitter->setEnabled(true);
    if (_gridFitter) _gridFitter->FitGrid(1, static_cast<int>(_ticketElements.size()));
}

// Draws from a copy of the list, so the stand's own FruitsInUse is untouched while picked goods
// are removed. When there are more lines than goods, the surplus lines are not initialized and get
// no entry.
void Market_TicketOrder::Initialize(const std::vector<const Market_Fruit*>& fruitsInUse, bool tutorial) {
    FruitsInTicket.clear();
    _completedElements = 0;
    std::vector<const Market_Fruit*> pool = fruitsInUse;
    for (int i = 0; i < static_cast<int>(_ticketElements.size()); ++i) {
        if (!_ticketElements[i] || pool.empty()) continue;
        int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        // Outside the tutorial, a maximum of 3 draws 0 to 2 and gives 1 to 3 goods. A maximum of 0
        // or less is treated as 1, so a line asks for at least one.
        int quantity = tutorial ? i + 1 : engine::Random::Range(0, std::max(1, _maxNumOfSameFruit)) + 1;
        _ticketElements[i]->Initialize(pool[pick], quantity);
        FruitsInTicket.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
}

Market_TicketElement* Market_TicketOrder::LineOf(const Market_Fruit* fruit) const {
    auto it = std::find(FruitsInTicket.begin(), FruitsInTicket.end(), fruit);
    if (!fruit || it == FruitsInTicket.end()) return nullptr;
    size_t index = static_cast<size_t>(it - FruitsInTicket.begin());
    return index < _ticketElements.size() ? _ticketElements[index].get() : nullptr;
}

bool Market_TicketOrder::WantsFruit(const Market_Fruit* fruit) const {
    Market_TicketElement* line = LineOf(fruit);
    return line && !line->IsCompleted();
}

// The line is returned whether or not this good completed it; null means the good is not on the
// ticket.
Market_TicketElement* Market_TicketOrder::AddFruit(const Market_Fruit* fruit) {
    Market_TicketElement* line = LineOf(fruit);
    if (!line || !line->AddFruit()) return line;
    // A line answers true only once per round, so this counts distinct finished lines. With three
    // lines, the third completion ends the round.
    if (++_completedElements >= static_cast<int>(FruitsInTicket.size()))
        if (auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>())
            manager->SetRoundCompleted(true);
    return line;
}

Market_TicketElement* Market_TicketOrder::Tutorial_GetFirstNonCompletedTicketElement() const {
    for (size_t i = 0; i < FruitsInTicket.size() && i < _ticketElements.size(); ++i)
        if (_ticketElements[i] && !_ticketElements[i]->IsCompleted()) return _ticketElements[i].get();
    engine::Log::Warning("WARNING! All Ticket Elements are completed!");
    return nullptr;
}

}  // namespace Tumblewick::Games::Market
