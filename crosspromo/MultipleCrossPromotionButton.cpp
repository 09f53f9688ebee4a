/*
 * Chooses one promoted app from a remote JSON list and opens its link on request.
 * GetRemoteConfigInfo parses and sorts the entries, draws a random number and lets Pick turn it
 * into an index, then keeps a copy of that entry. OpenLink reads the copy inside its access
 * callback to name the game in the event, so without an earlier pick no event is sent.
 */
#include "crosspromo/MultipleCrossPromotionButton.hpp"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "sdk/RemoteConfig.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/parental/AgeVerification.hpp"

namespace Quenzibo {

std::optional<std::size_t> MultipleCrossPromotionButton::Pick(const std::vector<CrossPromotionJson>& sorted,
                                                              float u) {
    if (sorted.empty()) return std::nullopt;
    float total = 0;
    for (const auto& entry : sorted) total += static_cast<float>(entry.prob);
    // Weights 1, 3, 6 with u = 0.35 give r = 3.5; taking off 1 leaves 2.5, taking off 3 leaves
    // −0.5, so index 1 is picked.
    float r = total * u;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        r -= static_cast<float>(sorted[i].prob);
        if (r <= 0) return i;
    }
    return sorted.size() - 1;  // rounding left a little over
}

bool MultipleCrossPromotionButton::GetRemoteConfigInfo(std::string& link, std::string& img_url) {
    auto fail = [&] {
        engine::Log::Error("RemoteConfig key '" + remoteConfig_key_android + "' does not exist");
        return false;
    };
    auto json = engine::ParseJson(sdk::RemoteConfig::GetValue(remoteConfig_key_android));
    if (!json || !json->is_array()) return fail();
    crossPromotions.clear();
    for (const auto& entry : *json) {
        if (!entry.is_object()) return fail();
        crossPromotions.push_back({engine::JsonValue<std::string>(entry, "link", ""),
                                   engine::JsonValue<std::string>(entry, "img", ""),
                                   engine::JsonValue<int>(entry, "prob", 0),
                                   engine::JsonValue<std::string>(entry, "nombre", "")});
    }
    std::sort(crossPromotions.begin(), crossPromotions.end(),
              [](const auto& a, const auto& b) { return a.prob < b.prob; });
    float u = 0;
    if (randomUnit) {
        u = randomUnit();
    } else {
        std::mt19937 generator(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        u = std::uniform_real_distribution<float>(0, 1)(generator);
    }
    auto picked = Pick(crossPromotions, u);
    if (!picked) return fail();  // an empty list has nothing to promote: the defaults stay
    // A copy, not a reference: the list is cleared and refilled on the next read.
    currentCrossPromotion_ = crossPromotions[*picked];
    link = currentCrossPromotion_->link;
    img_url = currentCrossPromotion_->img;
    return true;
}

void MultipleCrossPromotionButton::OpenLink() {
    // The handle lets the callback notice that the button is gone, which a captured this could
    // not.
    engine::Handle<MultipleCrossPromotionButton> self(this);
    AgeVerification::RequestAccess(this, [self] {
        // OpenNow runs before the pick is tested, so a button without a picked entry still tries
        // its link and only skips the event.
        if (!self || !self->OpenNow() || !self->currentCrossPromotion_) return;
        if (auto* events = EventManager::Instance())
            events->Send("more_games", {{"game", self->currentCrossPromotion_->nombre}});
    });
}

}  // namespace Quenzibo
