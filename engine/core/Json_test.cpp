/*
 * Pins down the nesting limit, the clamping of numbers and the warnings that number reading gives,
 * through the same functions callers use.
 */
#include "engine/core/Json.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/testing/LogCapture.hpp"

using engine::Json;

TEST(Json, NestingPastTheLimitIsRefusedWhateverTheBracketsInStrings) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(engine::ParseJson(nested(engine::kJsonMaxDepth)));
    EXPECT_FALSE(engine::ParseJson(nested(engine::kJsonMaxDepth + 1)));
    EXPECT_FALSE(engine::ParseJson(nested(100000)));
    // The brackets and the escaped quote all lie inside one string, so the depth counted is 1.
    EXPECT_TRUE(engine::ParseJson(R"({"a": ")" + std::string(1000, '[') + R"(\"["})"));
    // Shallow enough to pass the nesting check, but refused by the parse because the object is
    // never closed.
    EXPECT_FALSE(engine::ParseJson("{\"a\": 1"));
}

TEST(Json, NumbersClampToTheFieldsRangeAndNeverWrap) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        int least, most;
    };
    // Some limits are chosen to expose wrapping: 4294967297 cut to 32 bits would be 1, and
    // 18446744073709551615 would be -1, both within their case's range. Text, null and true are no
    // numbers and give none.
    const Case cases[] = {
        {"3000000000", INT_MAX, INT_MIN, INT_MAX},
        {"-3000000000", INT_MIN, INT_MIN, INT_MAX},
        {"18446744073709551615", INT_MAX, -1, INT_MAX},
        {"4294967297", INT_MAX, 1, INT_MAX},
        {"1e10", INT_MAX, INT_MIN, INT_MAX},
        {"1e300", 100, 0, 100},
        {"-1e300", 0, 0, 100},
        {"-5", 0, 0, 100},
        {"42.9", 42, 0, 100},
        {"\"300\"", std::nullopt, 0, 1000},
        {"null", std::nullopt, 0, 1000},
        {"true", std::nullopt, 0, 1000},
    };
    for (auto& c : cases)
        EXPECT_EQ(engine::JsonNumber<int>(Json::parse(c.text), c.least, c.most), c.asInt) << c.text;
    EXPECT_EQ(engine::JsonNumber<float>(Json::parse("1e300")), std::numeric_limits<float>::max());
    EXPECT_EQ(engine::JsonNumber<std::uint32_t>(Json::parse("-1")), 0u);
    // The fallback -1 only sets the type to int here: the field is a number, so it clamps and the
    // fallback isn't used.
    EXPECT_EQ(engine::JsonValue(Json::parse(R"({"n": 1e300})"), "n", -1), INT_MAX);
}

TEST(Json, AFieldOfTheWrongKindKeepsItsDefaultWithAWarningNamingIt) {
    engine::test::LogCapture log;
    auto object = Json::parse(R"({"TimeNoAds": "300", "TimeHighCPM": 5000000000})");
    // Distinct starting values show which variables were written.
    int noAds = 7, high = 0, missing = 3;
    EXPECT_FALSE(engine::ReadJsonNumber(object, "TimeNoAds", noAds, 0, INT_MAX, "AdsConfiguration"));
    // Answers true although the value was clamped, since the variable was set.
    EXPECT_TRUE(engine::ReadJsonNumber(object, "TimeHighCPM", high, 0, INT_MAX, "AdsConfiguration"));
    EXPECT_FALSE(engine::ReadJsonNumber(object, "Missing", missing, 0, INT_MAX, "AdsConfiguration"));
    EXPECT_EQ(noAds, 7);
    EXPECT_EQ(high, INT_MAX);
    EXPECT_EQ(missing, 3);
    // The absent key is silent; only the string and the oversized number warn.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].message,
              "[AdsConfiguration] \"TimeNoAds\" must be a number, not string; its default is kept");
    EXPECT_EQ(log.Lines()[1].message,
              "[AdsConfiguration] \"TimeHighCPM\" 5000000000 is outside its range; taken as 2147483647");
}
