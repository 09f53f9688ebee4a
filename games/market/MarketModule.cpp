/*
 * Pairs the market's id with its scene builder in one shared record.
 */
#include "games/market/MarketModule.hpp"

#include "games/market/MarketScene.hpp"

namespace Tumblewick::Games::Market {

const GameModule& MarketModule() {
    static const GameModule module{Game::Market, BuildMarketScene};
    return module;
}

}  // namespace Tumblewick::Games::Market
