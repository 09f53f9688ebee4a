/*
 * Fills the banner policy's numbers from JSON text and replaces negative ones. FromJson lets
 * negatives through, so its caller runs RemoveNegatives afterwards.
 */
#include "ads/collapsible/CollapsibleBannerConfiguration.hpp"

#include <limits>

#include "engine/core/Json.hpp"

namespace Quenzibo {

void CollapsibleBannerConfiguration::RemoveNegatives() {
    // Zero is kept, and the replacements need not equal the defaults: a StartingGame of -1 becomes
    // 1, not 2.
    if (Enabled < 0) Enabled = 1;
    if (StartingGame < 0) StartingGame = 1;
    if (Frequency < 0) Frequency = 1;
    if (MaxSecondsInGame < 0) MaxSecondsInGame = 30;
}

std::optional<CollapsibleBannerConfiguration> CollapsibleBannerConfiguration::FromJson(
    std::string_view text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    CollapsibleBannerConfiguration c;
    // Each key is paired with a pointer into `c`, so a missing key leaves that field's default.
    for (auto [key, field] :
         {std::pair{"Enabled", &c.Enabled}, std::pair{"StartingGame", &c.StartingGame},
          std::pair{"Frequency", &c.Frequency}, std::pair{"MaxSecondsInGame", &c.MaxSecondsInGame}})
        engine::ReadJsonNumber(*json, key, *field, std::numeric_limits<int>::min(),
                               std::numeric_limits<int>::max(), "CollapsibleBannerConfiguration.FromJson");
    return c;
}

}  // namespace Quenzibo
