/*
 * Runs MobileAdsProfile::Read on small JSON sections and compares the resulting fields or the
 * exact error text. The last test goes through DeviceProfile::Parse, to show that the section's
 * errors and the device's country reach this reader from a whole profile.
 */
#include "sdk/MobileAdsProfile.hpp"

#include <gtest/gtest.h>

#include "sdk/DeviceProfile.hpp"

using namespace sdk;

TEST(MobileAdsProfile, AnAbsentSectionKeepsTheDefaultsAndTheRegionFollowsTheCountry) {
    struct Case {
        const char* country;
        const char* geography;
        bool under;
    };
    // The first four rows leave the region to the country, two inside the rules and two outside.
    // The last two set a geography that contradicts the country, so they fail if the override is
    // ignored.
    for (auto c : {Case{"US", "", false}, Case{"DE", "", true}, Case{"GB", "", true}, Case{"RU", "", false},
                   Case{"US", "EEA", true}, Case{"FR", "NotEEA", false}}) {
        MobileAdsProfile p;
        engine::Json section = engine::Json::object();
        // The key is written only for a row that has a geography, so the other rows test a section
        // without "consent" and not one with an empty text.
        if (*c.geography) section["consent"]["geography"] = c.geography;
        EXPECT_EQ(MobileAdsProfile::Read(section, c.country, p), "");
        EXPECT_EQ(p.consent.underDataProtection, c.under) << c.country << " " << c.geography;
        EXPECT_FLOAT_EQ(p.fillRate, 1.0f);
        EXPECT_EQ(p.consent.answer, MobileAdsProfile::Consent::Answer::None);
    }
}

TEST(MobileAdsProfile, FieldsAreReadAndTheFirstBadOneIsNamed) {
    MobileAdsProfile p;
    // The values differ from the defaults, so a field that was never read would show up. The -1
    // for loadFailures is the lowest count the reader accepts.
    auto section = engine::Json::parse(R"({"loadSeconds": 0.25, "fillRate": 0.5, "loadFailures": -1,
        "reward": {"type": "star", "amount": 3}, "paid": {"micros": 12345, "currency": "EUR"},
        "consent": {"answer": "decline", "answerSeconds": 1, "updateErrorCode": 3}})");
    EXPECT_EQ(MobileAdsProfile::Read(section, "US", p), "");
    EXPECT_FLOAT_EQ(p.loadSeconds, 0.25f);
    EXPECT_FLOAT_EQ(p.fillRate, 0.5f);
    EXPECT_EQ(p.loadFailures, -1);
    EXPECT_EQ(p.rewardType, "star");
    EXPECT_DOUBLE_EQ(p.rewardAmount, 3);
    EXPECT_EQ(p.paidMicros, 12345);
    EXPECT_EQ(p.paidCurrency, "EUR");
    EXPECT_EQ(p.consent.answer, MobileAdsProfile::Consent::Answer::Decline);
    EXPECT_EQ(p.consent.updateErrorCode, 3);

    struct Case {
        const char* json;
        const char* problem;
    };
    // Each row holds a single mistake, so the expected message does not depend on the order in
    // which fields are read. The rows cover ranges, types, fixed word lists and nested paths; the
    // last one is an array, which is refused as a whole section.
    for (auto c :
         {Case{R"({"fillRate": 2})", "\"mobileAds.fillRate\" must be a number from 0 to 1"},
          Case{R"({"loadSeconds": -1})", "\"mobileAds.loadSeconds\" must be a number that is not negative"},
          Case{R"({"showFailures": -2})", "\"mobileAds.showFailures\" must be a whole number of at least -1"},
          Case{R"({"paid": {"currency": 5}})", "\"mobileAds.paid.currency\" must be a string"},
          Case{R"({"consent": {"answer": "maybe"}})",
               "\"mobileAds.consent.answer\" must be none, accept or decline"},
          Case{R"({"consent": {"geography": "Mars"}})",
               "\"mobileAds.consent.geography\" must be EEA or NotEEA"},
          Case{R"({"consent": 1})", "\"mobileAds.consent\" must be an object"},
          Case{R"([1])", "\"mobileAds\" must be an object"}}) {
        // A fresh profile for each row keeps values read in one case out of the next.
        MobileAdsProfile q;
        EXPECT_EQ(MobileAdsProfile::Read(engine::Json::parse(c.json), "US", q), c.problem) << c.json;
    }
}

TEST(MobileAdsProfile, ADeviceProfileWithABadSectionDoesNotLoad) {
    // Parse puts the file name in front of the section's own message and returns no profile, so
    // one bad field rejects the whole document.
    auto loaded = DeviceProfile::Parse(R"({"mobileAds": {"adSeconds": "long"}})", "p.json");
    EXPECT_FALSE(loaded.profile);
    EXPECT_EQ(loaded.error, "p.json: \"mobileAds.adSeconds\" must be a number that is not negative");
    // There is no "mobileAds" section here, so the flag can only come from the country in
    // "device".
    auto german = DeviceProfile::Parse(R"({"device": {"country": "DE"}})", "p.json");
    ASSERT_TRUE(german.profile);
    EXPECT_TRUE(german.profile->mobileAds.consent.underDataProtection);
}
