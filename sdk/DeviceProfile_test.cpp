/*
 * Checks how profiles are read: full, partial, malformed, oversized and absent ones. Most cases
 * hand a JSON text straight to Parse with a short origin and look at either the fields or the
 * error line. The file cases go through Load, with a Harness providing a data folder to write
 * into. A failed load has no profile, so the tests assert its presence before reading fields.
 */
#include "sdk/DeviceProfile.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Files.hpp"
#include "engine/testing/Harness.hpp"

using namespace sdk;

TEST(DeviceProfile, CompiledInDefaultIsTheAssetFile) {
    // The path is relative, so the test has to run from the folder that holds assets.
    auto file = DeviceProfile::Load("assets/profiles/default.json");
    ASSERT_TRUE(file.profile) << file.error;
    // Set up before Default runs, since Default hides a parse failure behind built-in values and
    // tells of it only in the log.
    engine::test::LogCapture log;
    DeviceProfile builtIn = DeviceProfile::Default();
    EXPECT_FALSE(log.Contains("[DeviceProfile.Default]"));
    // Compares the whole documents, so a change to the asset that was not compiled in shows up
    // here, whichever field it touches.
    EXPECT_EQ(builtIn.document, file.profile->document);
    EXPECT_EQ(builtIn.name, "default");
    EXPECT_EQ(builtIn.analytics.dependencyFailures, 0);
    EXPECT_EQ(builtIn.device.reachability, engine::NetworkReachability::ViaLocalAreaNetwork);
}

TEST(DeviceProfile, ReadsEverySectionAndKeepsTheWholeDocument) {
    // The values are chosen to differ from the member defaults wherever possible, so a field that
    // is not read shows up as a mismatch. The failure count of -1 also checks that the lowest
    // allowed value is accepted.
    auto loaded = DeviceProfile::Parse(R"({
        "name": "slow tablet",
        "device": {"model": "Tab 7", "memoryMegabytes": 2048, "language": "es", "country": "MX",
                   "reachability": "NotReachable", "refreshRate": 90},
        "analytics": {"dependencySeconds": 1.5, "dependencyFailures": -1, "fetchSeconds": 3,
                      "fetchFailures": 2, "fetchFailure": "Throttled"},
        "attribution": {"startSeconds": 4, "startFailures": 1},
        "android": {"anrSeconds": [30, 95.5]},
        "remoteConfig": {"MenuGamesOrder": "Market,Airplane", "AdSettings": {"TimeNoAds": 60}},
        "ads": {"fill": 0.5}
    })",
                                       "t");
    ASSERT_TRUE(loaded.profile) << loaded.error;
    const DeviceProfile& p = *loaded.profile;
    EXPECT_EQ(p.name, "slow tablet");
    EXPECT_EQ(p.device.model, "Tab 7");
    EXPECT_EQ(p.device.memoryMegabytes, 2048);
    // The profile says "es", which is a locale code and not a language name, so this covers the
    // second lookup.
    EXPECT_EQ(p.device.language, engine::SystemLanguage::Spanish);
    EXPECT_EQ(p.device.country, "MX");
    EXPECT_EQ(p.device.reachability, engine::NetworkReachability::NotReachable);
    EXPECT_EQ(p.device.refreshRate, 90);
    EXPECT_FLOAT_EQ(p.analytics.dependencySeconds, 1.5f);
    EXPECT_EQ(p.analytics.dependencyFailures, -1);
    EXPECT_FLOAT_EQ(p.analytics.fetchSeconds, 3);
    EXPECT_EQ(p.analytics.fetchFailures, 2);
    // Throttled changes the reason alone; the status stays Failure.
    EXPECT_EQ(p.analytics.fetchFailureStatus, LastFetchStatus::Failure);
    EXPECT_EQ(p.analytics.fetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_FLOAT_EQ(p.attribution.startSeconds, 4);
    EXPECT_EQ(p.attribution.startFailures, 1);
    EXPECT_EQ(p.android.anrSeconds, (std::vector<float>{30, 95.5f}));
    EXPECT_EQ(p.remoteConfig.at("MenuGamesOrder"), "Market,Airplane");
    // A JSON setting written as an object reaches its reader as JSON text.
    EXPECT_EQ(engine::ParseJson(p.remoteConfig.at("AdSettings")), engine::ParseJson(R"({"TimeNoAds":60})"));
    // Parse has no reader for "ads", yet the section can be reached through the kept document.
    EXPECT_DOUBLE_EQ(p.document["ads"]["fill"].get<double>(), 0.5);
}

TEST(DeviceProfile, AbsentFieldsKeepTheirDefaultsAndAPendingFetchHasNoReason) {
    // One field in one section: the other sections are absent and must be read as empty without an
    // error.
    auto loaded = DeviceProfile::Parse(R"({"analytics": {"fetchFailure": "Pending"}})", "t");
    ASSERT_TRUE(loaded.profile) << loaded.error;
    // No value here is different from a default language: it leaves the choice to what the engine
    // found on the machine.
    EXPECT_FALSE(loaded.profile->device.language.has_value());
    EXPECT_EQ(loaded.profile->analytics.fetchFailureStatus, LastFetchStatus::Pending);
    EXPECT_EQ(loaded.profile->analytics.fetchFailureReason, FetchFailureReason::None);
    EXPECT_EQ(loaded.profile->attribution.startFailures, 0);
    EXPECT_TRUE(loaded.profile->remoteConfig.empty());
}

TEST(DeviceProfile, MalformedProfilesGiveAnErrorNamingTheProblem) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text breaks one rule, and `mentions` is the part of the message that names the field
    // and the rule. The first two fail before any field is read; the rest are reported by the
    // Reader.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"analytics": 3})", "\"analytics\" must be an object"},
        {R"({"analytics": {"dependencySeconds": "soon"}})",
         "\"analytics.dependencySeconds\" must be a number"},
        {R"({"analytics": {"fetchSeconds": -1}})", "\"analytics.fetchSeconds\" must not be negative"},
        {R"({"analytics": {"fetchFailures": -2}})", "\"analytics.fetchFailures\" must be at least -1"},
        {R"({"analytics": {"dependencyFailures": 1.5}})", "\"analytics.dependencyFailures\" must be a whole"},
        {R"({"analytics": {"fetchFailure": "Boom"}})", "\"analytics.fetchFailure\" must be Error, Throttled"},
        {R"({"attribution": {"startFailures": "x"}})", "\"attribution.startFailures\""},
        {R"({"device": {"language": "Klingon"}})", "\"device.language\" names no known language: 'Klingon'"},
        {R"({"device": {"reachability": "Wifi"}})", "\"device.reachability\" must be NotReachable"},
        {R"({"device": {"memoryMegabytes": 0}})", "\"device.memoryMegabytes\" must be at least 1"},
        {R"({"device": {"model": 5}})", "\"device.model\" must be a string"},
        {R"({"android": {"anrSeconds": [3, -1]}})", "\"android.anrSeconds\" must hold only seconds"},
        {R"({"android": {"anrSeconds": 3}})", "\"android.anrSeconds\" must be a list"},
    };
    for (const auto& c : cases) {
        auto loaded = DeviceProfile::Parse(c.text, "bad.json");
        EXPECT_FALSE(loaded.profile) << c.text;
        // The origin has to lead the message for syntax errors and field errors alike, so that a
        // person can tell which file to mend.
        EXPECT_NE(loaded.error.find("bad.json: "), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.mentions), std::string::npos) << c.text << " gave: " << loaded.error;
    }
}

TEST(DeviceProfile, CountsOutsideAnIntAreHeldToItsRangeNotWrapped) {
    // Wrapped to 32 bits, 4294967297 (2^32 + 1) would become 1 and pass the memory check, and
    // 18446744073709551615 (2^64 - 1) would become -1, which means that every attempt fails. Held
    // to the range, both become the largest int. The fetch time of 1e300 likewise ends as the
    // largest float.
    auto loaded = DeviceProfile::Parse(R"({"device": {"memoryMegabytes": 4294967297},
        "analytics": {"fetchFailures": 18446744073709551615, "fetchSeconds": 1e300},
        "mobileAds": {"loadFailures": 18446744073709551615, "paid": {"micros": 18446744073709551615}}})",
                                       "big.json");
    ASSERT_TRUE(loaded.profile) << loaded.error;
    EXPECT_EQ(loaded.profile->device.memoryMegabytes, std::numeric_limits<int>::max());
    EXPECT_EQ(loaded.profile->analytics.fetchFailures, std::numeric_limits<int>::max());
    EXPECT_EQ(loaded.profile->analytics.fetchSeconds, std::numeric_limits<float>::max());
    EXPECT_EQ(loaded.profile->mobileAds.loadFailures, std::numeric_limits<int>::max());
    // Micros are kept in 64 bits, so the limit is that of int64, still below the number given.
    EXPECT_EQ(loaded.profile->mobileAds.paidMicros, std::numeric_limits<std::int64_t>::max());

    // The brackets are balanced, so depth is the sole problem: 100000 levels against a limit of
    // 64. The parser has to refuse this with an error instead of running out of stack.
    const int depth = 100000;
    auto deep = DeviceProfile::Parse(
        R"({"remoteConfig": {"popups": )" + std::string(depth, '[') + std::string(depth, ']') + "}}",
        "deep.json");
    EXPECT_FALSE(deep.profile);
    EXPECT_EQ(deep.error, "deep.json: not valid JSON (or nested deeper than 64 levels)");
}

TEST(DeviceProfile, LoadReportsAMissingFileAndNamesAProfileAfterItsFile) {
    engine::test::Harness h;
    // The message gives the path once: Load does not add the origin prefix that Parse uses.
    auto missing = DeviceProfile::Load(h.dataDir() + "/nowhere.json");
    EXPECT_FALSE(missing.profile);
    EXPECT_EQ(missing.error,
              "cannot read the device profile: " + h.dataDir() + "/nowhere.json does not exist");
    // Both devices can be opened and never come to an end, so reading before checking the file
    // type would not finish.
    for (const char* endless : {"/dev/zero", "/dev/urandom"})  // refused unread, with one line
        EXPECT_EQ(DeviceProfile::Load(endless).error,
                  std::string("cannot read the device profile: ") + endless + " is not a regular file");
    std::string large = h.dataDir() + "/large.json";
    // One byte over the limit, 4194305 spaces. The expected message is about size, which shows
    // that the text never got as far as the JSON parser.
    ASSERT_TRUE(engine::Files::WriteText(large, std::string(DeviceProfile::kFileLimit + 1, ' ')));
    EXPECT_NE(DeviceProfile::Load(large).error.find("is larger than 4 MiB"), std::string::npos);

    std::string path = h.dataDir() + "/offline-phone.json";
    // The document has no "name", so the profile takes the file's name without its extension.
    ASSERT_TRUE(engine::Files::WriteText(path, R"({"device": {"reachability": "NotReachable"}})"));
    auto loaded = DeviceProfile::Load(path);
    ASSERT_TRUE(loaded.profile) << loaded.error;
    EXPECT_EQ(loaded.profile->name, "offline-phone");
}
