/*
 * Checks what FromJson does with numbers and shapes it cannot take as given, and that phase ends
 * stay within int. Such fields are clamped, defaulted or kept rather than failing the whole text,
 * so the captured log shows whether the reader was told.
 */
#include "ads/core/AdsConfiguration.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/testing/LogCapture.hpp"

using namespace Quenzibo;

TEST(AdsConfiguration, NumbersPastAnIntAreHeldToItsRangeSoTheAdFreePhaseIsNotLost) {
    engine::test::LogCapture log;
    auto c = AdsConfiguration::FromJson(
        R"({"TimeNoAds": 3000000000, "TimeHighCPM": 1e10, "TimeMediumCPM": 1e12, "LowEndTimeNoAds": -1e300,
            "RAM_Limit_GB": 18446744073709551615})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->TimeNoAds, INT_MAX);
    EXPECT_EQ(c->TimeHighCPM, INT_MAX);
    EXPECT_EQ(c->TimeMediumCPM, INT_MAX);
    EXPECT_EQ(c->LowEndTimeNoAds, INT_MIN);
    EXPECT_EQ(c->RAM_Limit_GB, INT_MAX);
    // One warning for each of the five members, as all lie outside int.
    EXPECT_EQ(log.Count("is outside its range"), 5);
    // Phase ends add up without wrapping past the int range.
    EXPECT_EQ(c->GetPhaseTime(AdPhase::NO_ADS, false), INT_MAX);
    EXPECT_EQ(c->GetPhaseTime(AdPhase::HIGH_CPM, false), INT_MAX);
    EXPECT_EQ(c->GetPhaseTime(AdPhase::MEDIUM_CPM, false), INT_MAX);
    AdsConfiguration sums;
    // Each value fits an int but their sum, 4000000000, does not, so the addition itself must
    // saturate.
    sums.TimeNoAds = 2000000000;
    sums.TimeHighCPM = 2000000000;
    EXPECT_EQ(sums.GetPhaseTime(AdPhase::HIGH_CPM, false), INT_MAX);
}

TEST(AdsConfiguration, AFieldOfTheWrongTypeOrANegativeGapIsNamedInAWarning) {
    engine::test::LogCapture log;
    auto c = AdsConfiguration::FromJson(
        R"({"TimeNoAds": "300", "TimeHighCPM": 60, "TimeBetweenFullScreenAds": -5})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->TimeNoAds, 0);  // its default
    EXPECT_EQ(c->TimeHighCPM, 60);
    EXPECT_EQ(c->TimeBetweenFullScreenAds, -5);  // kept as it is, but not without a word
    EXPECT_TRUE(log.Contains("\"TimeNoAds\" must be a number, not string"));
    EXPECT_TRUE(log.Contains("\"TimeBetweenFullScreenAds\" is negative"));
    // The text is an array, so no configuration can result; its depth checks that parsing does not
    // exhaust the stack.
    EXPECT_FALSE(AdsConfiguration::FromJson(std::string(100000, '[') + std::string(100000, ']')));
}
