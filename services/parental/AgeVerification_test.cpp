/*
 * Drives the parental gate through taps on its digit buttons and checks which waiting actions run.
 * The Gate fixture fixes the current year at 2026, so the age limits give exact birth years. Its
 * tests request access with a lambda, type a year and then look at the popup, the entry text and
 * the shake count. Two tests set up their own harness instead: one has no gate, the other puts two
 * buttons behind one.
 */
#include "services/parental/AgeVerification.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "services/parental/AgeVerificationButton.hpp"
#include "services/testing/GateRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::GateRig;
using Quenzibo::test::PopupRig;

namespace {
struct Gate : ::testing::Test {
    engine::test::Harness h;
    PopupRig rig;
    GateRig gate{2026};

    void SetUp() override {
        h.BuildScene([&] {
            rig.AddManager();
            gate.Add(rig);
        });
        h.Step();
    }
    void Type(const std::string& digits) {
        // Tapping by object name goes through the real buttons. A failed ASSERT_TRUE here leaves
        // only this helper, not the calling test.
        for (char c : digits) ASSERT_TRUE(h.Tap("Digit" + std::string(1, c)));
    }
    Popup* popup() const { return gate.gate->popup(); }
};
}  // namespace

TEST_F(Gate, AFourDigitYearPassesForAnAgeFrom18To120AndAWrongOneShakesAndClears) {
    struct Case {
        const char* year;
        bool passes;
    };
    // With the year at 2026, 2008 gives 18 and passes while 2009 gives 17; 1906 gives 120 and
    // passes while 1905 gives 121. 2026 gives 0 and 0999 gives 1027, both refused.
    for (auto [year, passes] :
         {Case{"2008", true}, Case{"2009", false}, Case{"1906", true}, Case{"1905", false},
          Case{"1990", true}, Case{"2026", false}, Case{"0999", false}}) {
        SCOPED_TRACE(year);
        // The shake count runs on across the cases, so each compares against its own starting
        // value.
        int ran = 0, shakes = gate.shakes;
        ASSERT_TRUE(AgeVerification::RequestAccess(gate.gate, [&] { ++ran; }));
        Type(year);
        h.Step();
        EXPECT_EQ(ran, passes ? 1 : 0);
        EXPECT_EQ(popup()->isOpen(), !passes);
        EXPECT_EQ(gate.shakes - shakes, passes ? 0 : 1);
        EXPECT_EQ(gate.entry->text, passes ? year : "") << "a wrong year is cleared at once";
        // After a wrong year the gate is still open, so this lets the next case start from a
        // closed one.
        popup()->Close();
        EXPECT_EQ(ran, passes ? 1 : 0) << "a pass runs the action once";
    }
}

TEST_F(Gate, UpToThreeDigitsWaitForMore) {
    AgeVerification::RequestAccess(gate.gate, [] {});
    Type("19");
    EXPECT_EQ(gate.entry->text, "19");
    Type("9");
    EXPECT_EQ(gate.entry->text, "199") << "no three-digit year passes (age above 120), yet it waits";
    EXPECT_EQ(gate.shakes, 0);
    Type("0");
    EXPECT_FALSE(popup()->isOpen()) << "1990 passes";
}

TEST_F(Gate, EveryCallerWaitingRunsOnceAfterTheGateHasClosed) {
    std::vector<std::string> journal;
    // The first action records whether the popup is still open when it runs; a plain "first"
    // proves the gate closed before running it.
    AgeVerification::RequestAccess(gate.gate,
                                   [&] { journal.push_back(popup()->isOpen() ? "first, open" : "first"); });
    AgeVerification::RequestAccess(gate.gate, [&] { journal.push_back("second"); });
    Type("1980");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // Opened without RequestAccess, so this second pass could only run actions left over from the
    // first.
    popup()->Open();
    Type("1980");
    EXPECT_EQ(journal.size(), 2u) << "opened again, the gate starts with no pending action";
}

TEST_F(Gate, ClosingTheGateDropsTheActionForGood) {
    int dropped = 0, other = 0;
    AgeVerification::RequestAccess(gate.gate, [&] { ++dropped; });
    // Two digits are pending when the gate closes; if kept, they would make the next entry start
    // with 19.
    Type("19");
    h.PressBack();
    EXPECT_FALSE(popup()->isOpen());
    AgeVerification::RequestAccess(gate.gate, [&] { ++other; });
    EXPECT_EQ(gate.entry->text, "") << "the entry starts empty again";
    Type("1975");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(Gate, NothingIsTypedWhileTheGateIsClosed) {
    gate.gate->EnterDigit(1);
    EXPECT_EQ(gate.entry->text, "");
}

TEST(GateAccess, WithoutAGateInTheSceneNothingAdultRuns) {
    engine::test::Harness bare;
    bool ran = false;
    EXPECT_FALSE(AgeVerification::RequestAccess(nullptr, [&] { ran = true; }));
    EXPECT_TRUE(bare.log.Contains("No parental gate in this scene"));
    EXPECT_FALSE(ran);
}

TEST_F(Gate, AGateThatCannotOpenKeepsNoActionForALaterPass) {
    bool ran = false;
    rig.manager->setEnabled(false);
    engine::Object::Destroy(rig.manager);
    h.Step();
    EXPECT_FALSE(AgeVerification::RequestAccess(gate.gate, [&] { ran = true; }));
    // An action left in OnOverAge would run at the next pass, for a request that was already
    // refused.
    EXPECT_TRUE(gate.gate->OnOverAge.empty());
    EXPECT_FALSE(ran);
}

TEST(GateButton, AButtonBehindTheGateRunsItsActionsOnlyAfterAPass) {
    engine::test::Harness h;
    PopupRig rig;
    GateRig gate;
    AgeVerificationButton *settings = nullptr, *shop = nullptr;
    int opened = 0, shopped = 0;
    h.BuildScene([&] {
        rig.AddManager();
        gate.Add(rig);
        auto* canvas = engine::test::MakeCanvas("Menu");
        for (auto* which : {&settings, &shop}) {
            auto* go = engine::test::MakeRect(which == &settings ? "Settings" : "Shop", canvas,
                                              {which == &settings ? 1100.0f : 1180.0f, 600, 60, 60});
            *which = go->AddComponent<AgeVerificationButton>();
            (*which)->button = go->AddComponent<engine::Button>();
        }
    });
    settings->onClickAfterAgeVerification.Add([&] { ++opened; });
    shop->onClickAfterAgeVerification.Add([&] { ++shopped; });
    h.Step();
    h.Tap("Settings");
    EXPECT_TRUE(gate.gate->popup()->IsOnTop());
    EXPECT_EQ(opened, 0);
    for (char c : std::string("1985")) h.Tap(std::string("Digit") + c);
    EXPECT_EQ(opened, 1);

    h.Tap("Shop");
    // The gate stays open with Shop's request pending; the year typed next passes, but the button
    // that asked is gone.
    engine::Object::Destroy(shop->gameObject());
    h.Step();
    for (char c : std::string("1985")) h.Tap(std::string("Digit") + c);
    EXPECT_EQ(shopped, 0) << "a button gone before the pass runs nothing";
    EXPECT_EQ(opened, 1);
}
