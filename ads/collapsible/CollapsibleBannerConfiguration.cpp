#include "ads/collapsible/CollapsibleBannerConfiguration.hpp"

#include "engine/core/Json.hpp"

namespace Quenzibo {

void CollapsibleBannerConfiguration::RemoveNegatives() {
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
    for (auto [key, field] :
         {std::pair{"Enabled", &c.Enabled}, std::pair{"StartingGame", &c.StartingGame},
          std::pair{"Frequency", &c.Frequency}, std::pair{"MaxSecondsInGame", &c.MaxSecondsInGame}})
        if (auto it = json->find(key); it != json->end() && it->is_number()) *field = it->get<int>();
    return c;
}

}  // namespace Quenzibo
