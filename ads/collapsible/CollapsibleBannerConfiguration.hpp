// The collapsible-banner policy's numbers: whether the policy is on, the new game that brings the
// first collapsible banner, how many new games apart the later ones come, and how many seconds of
// visible time a collapsible stays. "CollapsibleSettings" of remote configuration is its JSON form.
#pragma once
#include <optional>
#include <string_view>

namespace Quenzibo {

struct CollapsibleBannerConfiguration {
    int Enabled = 1;  // 1: the policy is on; any other value lets banners pass straight through
    int StartingGame = 2;
    int Frequency = 2;
    int MaxSecondsInGame = 30;

    // Negative values become 1, 1, 1 and 30.
    void RemoveNegatives();

    // The configuration a JSON object describes over the defaults; none when the text is not a JSON
    // object. A field of the wrong kind keeps its default.
    static std::optional<CollapsibleBannerConfiguration> FromJson(std::string_view text);
};

}  // namespace Quenzibo
