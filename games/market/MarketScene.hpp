/*
 * Declares the scene builder that MarketModule stores in its record.
 */
#pragma once

namespace Tumblewick::Games::Market {

void BuildMarketScene();

}  // namespace Tumblewick::Games::Market
