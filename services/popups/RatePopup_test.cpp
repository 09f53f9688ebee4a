/*
 * Drives the prompt through the scheduler: the rig feeds it a small popups JSON, a finished game
 * raises the moment, and taps on named buttons give the answers. The outcome is read from the
 * popup's open state, the saved flag and whether a further finished game opens it again.
 */
#include "services/popups/RatePopup.hpp"

#include <gtest/gtest.h>

#include "engine/core/Prefs.hpp"
#include "engine/testing/Harness.hpp"
#include "services/rate/RateNativo.hpp"
#include "services/testing/GateRig.hpp"
#include "services/testing/SchedulerRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::Scheduler;

namespace {
// The entry sets no counts or minutes, so those tests stay at -1 and each finished game qualifies.
const std::string kRateJson =
    R"({"popups": [{"name": "Rate", "anyConditions": [{"game_moment": "game_finish"}]}]})";

// The rating prompt as the scheduler's popup, with its three kinds of buttons, the parental gate and
// the review service.
struct Prompt {
    engine::test::Harness h;
    Quenzibo::test::GateRig gate;
    std::optional<Scheduler> s;
    RatePopup* rate = nullptr;

    explicit Prompt(bool shownBefore) {
        // Stored before the scene is built, because Start reads the flag to decide whether to
        // register.
        if (shownBefore) engine::Prefs::SetInt(RatePopup::PP_RateShown, 1);
        s.emplace(h, kRateJson, [this](Scheduler& r) {
            r.services->AddComponent<RateNativo>();
            gate.Add(r.rig);
            rate = r.Add<RatePopup>("Rate", 1);
            auto* panel = rate->popup()->gameObject()->FindChild("RatePanel");
            auto button = [&](const std::string& name, float x) {
                auto* go = engine::test::MakeRect(name, panel, {x, 0, 30, 30});
                return go->AddComponent<engine::Button>();
            };
            rate->rateButton = button("RateIt", 0);
            rate->notShowAgainButton = button("Never", 35);
            rate->closeButtons = {button("Later", 70)};
        });
        s->Ready();
    }
    bool Scheduled() { return s->manager->GameFinished(1) == 1 && rate->popup()->isOpen(); }
    static bool Stored() {
        engine::Prefs::Open(engine::Prefs::path());  // what the disk holds
        return engine::Prefs::GetInt(RatePopup::PP_RateShown) == 1;
    }
};
}  // namespace

TEST(RatePopupTest, AClosedPromptComesBackButRatedOrRefusedItNeverDoes) {
    for (const char* button : {"Later", "Never", "RateIt"}) {
        SCOPED_TRACE(button);
        Prompt p(false);
        ASSERT_TRUE(p.Scheduled());
        EXPECT_EQ(Scheduler::Sent("Rate", "game_finish"), 1);
        p.h.Tap(button);
        bool forGood = std::string(button) != "Later";
        if (std::string(button) == "RateIt") {
            EXPECT_TRUE(p.rate->popup()->isOpen()) << "rating waits for the parental gate";
            EXPECT_FALSE(RateNativo::Instance()->androidRateRequested());
            // Taps Digit1, Digit9, Digit8 and Digit0; the rating is requested once the gate has
            // them.
            for (char c : std::string("1980")) p.h.Tap(std::string("Digit") + c);
            EXPECT_TRUE(RateNativo::Instance()->androidRateRequested());
        }
        EXPECT_FALSE(p.rate->popup()->isOpen());
        EXPECT_EQ(Prompt::Stored(), forGood);
        // After Later the moment handler is still in place, so a second finished game reopens the
        // popup; after the other two it is gone, GameFinished returns 0 and this is false.
        EXPECT_EQ(p.Scheduled(), !forGood);
    }
}

TEST(RatePopupTest, APromptRefusedInAnEarlierRunNeverRegisters) {
    Prompt p(true);
    EXPECT_FALSE(p.s->manager->IsPopupRegistered("Rate"));
    EXPECT_FALSE(p.Scheduled());
    p.rate->popup()->Open();
    // An opening by hand would be reported under none; zero events show that Start returned before
    // subscribing to OnOpen.
    EXPECT_EQ(Scheduler::Sent("Rate", "none"), 0) << "no shown event for it";
}
