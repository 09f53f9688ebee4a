// The envelope's shape at the points that define it.
#include "tools/synth/Envelope.hpp"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Envelope, RampsUpFallsToSustainAndReleasesToSilence) {
    const Envelope e{0.01, 0.5, 0.2, 0.3};
    const double gate = 1.0;
    EXPECT_EQ(e.Level(0.0, gate), 0.0);
    EXPECT_NEAR(e.Level(0.005, gate), 0.5, 1e-9);
    EXPECT_NEAR(e.Level(0.01, gate), 1.0, 1e-9);
    // T60: after `decay` seconds the distance to the sustain level has shrunk 1000 times.
    EXPECT_NEAR(e.Level(0.51, gate), 0.2 + 0.8 * 0.001, 1e-6);
    const double atGate = e.Level(gate - 1e-9, gate);
    EXPECT_NEAR(e.Level(gate + 0.3 - 1e-9, gate), atGate * 0.001, 1e-6);
    EXPECT_EQ(e.Level(gate + 0.3, gate), 0.0);
    EXPECT_EQ(e.Level(-0.1, gate), 0.0);
    EXPECT_DOUBLE_EQ(e.Length(gate), 1.3);
}

TEST(Envelope, ANoteShorterThanItsAttackReleasesFromWhereItGot) {
    const Envelope e{0.1, 0.0, 1.0, 0.2};
    EXPECT_NEAR(e.Level(0.05, 0.05), 0.5, 1e-9);
    EXPECT_LT(e.Level(0.1, 0.05), 0.5);
}

TEST(Envelope, ZeroTimesNeitherDivideByZeroNorSound) {
    const Envelope instant{0.0, 0.0, 1.0, 0.0};
    EXPECT_EQ(instant.Level(0.0, 0.5), 1.0);
    EXPECT_EQ(instant.Level(0.5, 0.5), 0.0);
    EXPECT_EQ(instant.Level(0.0, 0.0), 0.0);
}

}  // namespace
}  // namespace content
