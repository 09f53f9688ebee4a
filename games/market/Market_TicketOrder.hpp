// The order ticket: one line per wanted good, never the same good twice, only goods on the stand.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "games/market/Market_TicketElement.hpp"
#include "shell/layout/AdaptiveGridFitter.hpp"

namespace Tumblewick::Games::Market {

class Market_TicketOrder : public engine::Component {
  public:
    // Scene-set.
    std::vector<engine::Handle<Market_TicketElement>> _ticketElements;
    int _maxNumOfSameFruit = 3;
    engine::Handle<Quarrow::AdaptiveGridFitter> _gridFitter;
    // Switched on when the ticket starts taller than `_fitAtHeight`.
    engine::Handle<engine::AspectRatioFitter> _aspectRatioFitter;
    float _fitAtHeight = 0;

    // Entry i is the good of line i.
    std::vector<const Market_Fruit*> FruitsInTicket;

    void Start() override;
    // With `tutorial`, line i asks for i + 1 goods.
    void Initialize(const std::vector<const Market_Fruit*>& fruitsInUse, bool tutorial);
    bool WantsFruit(const Market_Fruit* fruit) const;
    // The line the good counts on (none when the ticket does not list it).
    Market_TicketElement* AddFruit(const Market_Fruit* fruit);
    Market_TicketElement* Tutorial_GetFirstNonCompletedTicketElement() const;

  private:
    Market_TicketElement* LineOf(const Market_Fruit* fruit) const;

    int _completedElements = 0;
};

}  // namespace Tumblewick::Games::Market
