/*
 * Checks how FromJson treats numbers too large for an int and a value of the wrong type.
 */
#include "ads/collapsible/CollapsibleBannerConfiguration.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/testing/LogCapture.hpp"

using namespace Quenzibo;

TEST(CollapsibleBannerConfiguration, NumbersAreHeldToAnIntAndAWrongTypeKeepsTheDefaultWithAWarning) {
    engine::test::LogCapture log;
    auto c = CollapsibleBannerConfiguration::FromJson(
        R"({"Enabled": 1, "StartingGame": 3000000000, "Frequency": 1e12, "MaxSecondsInGame": "30s"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->StartingGame, INT_MAX);
    EXPECT_EQ(c->Frequency, INT_MAX);
    EXPECT_EQ(c->MaxSecondsInGame, 30);
    EXPECT_TRUE(log.Contains("\"MaxSecondsInGame\" must be a number, not string"));
    // The two range warnings belong to 3000000000 and 1e12, both clamped to INT_MAX; the string
    // "30s" gets the type warning instead.
    EXPECT_EQ(log.Count("is outside its range"), 2);
}
